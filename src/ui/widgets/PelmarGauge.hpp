#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
class Image;
class Label;
class Slider;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class ImageGradient;
class Oblong;
}  // namespace Pelmar::UI

namespace Pelmar::Components {

/// A bar that shows a count out of a maximum, with an optional symbol at its left end and an icon at its right. It
/// lays itself out from its height, once after the frame's updates when something changed.
class PelmarGauge final : public Engine::Component {
public:
    /// Pink, with its symbol and its icon shown.
    static PelmarGauge& Build();

    /// The symbol's number, the counter, and the counter's copy over the filled part of the bar.
    std::array<Engine::Label*, 3> TextComponents() const { return {symbolText_, counter_, filledCounter_}; }
    Engine::LayoutRect& SymbolContainer() const { return *symbolContainer_; }
    Engine::LayoutRect& GaugeEnd() const { return *gaugeEnd_; }
    Engine::Image& Icon() const { return *icon_; }
    Engine::Image& SymbolIcon() const { return *symbolIcon_; }
    Engine::CanvasGroup& AlphaGroup() const { return *alphaGroup_; }

    /// Set the maximum first: the bar clamps what it shows.
    int Value() const { return value_; }
    void SetValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue);
    int SymbolValue() const { return symbolValue_; }
    void SetSymbolValue(int symbolValue);
    Tween AnimateValue(int value, float duration, bool counterBumpOnChange);

    bool DisplaySymbol() const;
    void SetDisplaySymbol(bool display);
    /// The symbol's icon, in place of its number.
    bool DisplaySymbolIcon() const;
    void SetDisplaySymbolIcon(bool display);
    bool DisplayIcon() const;
    void SetDisplayIcon(bool display);
    /// These two take effect at the next full layout. A centred icon hides the counter.
    bool CenteredIcon() const { return centeredIcon_; }
    void SetCenteredIcon(bool centered) { centeredIcon_ = centered; }
    bool CenterText() const { return centerText_; }
    void SetCenterText(bool centered);

    Color TextColor() const;
    void SetTextColor(Color color);
    Color TopColor() const;
    void SetTopColor(Color color);
    Color BottomColor() const;
    void SetBottomColor(Color color);

    void UpdateLayout();
    void UpdateCountersLayout();

private:
    void OnRectResized() override { layoutOutdated_ = true; }
    void OnAfterUpdate() override;

    void BuildBar();
    void RefreshCounters(bool animateCounterOnChanged);
    void BumpCounters();

    Engine::CanvasGroup* alphaGroup_ = nullptr;
    Engine::Slider* gauge_ = nullptr;
    Engine::Image* icon_ = nullptr;
    Engine::Image* symbolIcon_ = nullptr;
    UI::ImageGradient* iconGradient_ = nullptr;
    Engine::Label* symbolText_ = nullptr;
    Engine::Label* counter_ = nullptr;
    Engine::Label* filledCounter_ = nullptr;
    std::vector<Engine::Label*> coloredText_;
    UI::Oblong* oblong_ = nullptr;
    Engine::LayoutRect* symbolContainer_ = nullptr;
    UI::ImageGradient* symbolContainerGradient_ = nullptr;
    Engine::LayoutRect* gaugeEnd_ = nullptr;
    int maxValue_ = 0;
    int value_ = 0;
    int symbolValue_ = 0;
    bool layoutOutdated_ = true;
    bool counterLayoutOutdated_ = true;
    bool centeredIcon_ = false;
    bool centerText_ = false;
};

}  // namespace Pelmar::Components
