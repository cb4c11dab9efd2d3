#pragma once

namespace Pelmar::Vorlin {

class SaveNoticeView;

/// The band that shows the save's notices over every screen, the loading screen's included. Only the band takes
/// touches, so play goes on under it.
SaveNoticeView& CreateSaveNoticeBanner();

}  // namespace Pelmar::Vorlin
