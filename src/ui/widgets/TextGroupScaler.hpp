#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "ui/layout/ViewExtensions.hpp"

namespace Pelmar::UI {

/// Makes a group of automatically sized labels show one size: the smallest that any of them needs.
class TextGroupScaler final : public Engine::Component {
public:
    std::vector<Engine::Label*> texts;

    void ScaleTexts() const { Extensions::ScaleTexts(texts); }
};

}  // namespace Pelmar::UI
