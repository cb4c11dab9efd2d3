#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/data/categories/VorlinCategory.hpp"
#include "engine/math/Color.hpp"

namespace Pelmar::Vorlin {

enum class BannerType {
    CATEGORY,
    /// Counts down to tomorrow's pictures.
    NEW,
    BIRTHSTONE,
    /// Leads to the calendar.
    KALDER
};

/// One page of the library's carousel.
struct BannerData {
    bool IsClickable() const { return BannerType != Vorlin::BannerType::NEW; }

    Vorlin::BannerType BannerType = Vorlin::BannerType::CATEGORY;
    /// A category banner always has one.
    std::optional<Vorlin::VorlinCategory> VorlinCategory;
    /// Logged with a tap; for a category also the banner's folder on the content host.
    std::string BannerID;
    std::function<void(const BannerData&)> OnClick;
    /// Of the texts and the button.
    Color BannerColor;
};

}  // namespace Pelmar::Vorlin
