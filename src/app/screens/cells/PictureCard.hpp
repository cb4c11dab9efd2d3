#pragma once

#include <string>

#include "ui/layout/ObjectRef.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
class LayoutRect;
class RawImage;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The look that every square cell gives a picture: a rounded card with a shadow, set in from the cell's edges, and the
/// marks that may lie on it.
struct PictureCard {
    /// Between the cell's edges and the card; cells stand edge to edge.
    static constexpr float kMargin = 7;

    /// The card fills `cell`, less the margin.
    static PictureCard AddTo(Extensions::ObjectRef cell);

    /// The strip behind a mark, and the two shapes that it takes.
    Engine::Image& AddBand() const;
    static void ShapeAsRibbon(Engine::Image& band);
    static void ShapeAsCounter(Engine::Image& band);
    /// Each lies where its band does.
    Engine::Label& AddRibbonText() const;
    Engine::Label& AddCounterText() const;

    /// As in "3 / 12".
    static std::string CounterText(int done, int total);

    Engine::LayoutRect* frame = nullptr;
    /// Cuts its children to the rounded shape.
    Engine::LayoutRect* face = nullptr;
    /// Disabled until it has a texture.
    Engine::RawImage* picture = nullptr;
};

}  // namespace Pelmar::Vorlin
