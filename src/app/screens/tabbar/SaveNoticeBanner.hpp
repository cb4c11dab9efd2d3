#pragma once

namespace Pelmar::Vorlin {

class MessagePopupView;

/// The banner that drops the save's notices over every screen, the loading screen's included. It takes no touch, so
/// play goes on under it.
MessagePopupView& CreateSaveNoticeBanner();

}  // namespace Pelmar::Vorlin
