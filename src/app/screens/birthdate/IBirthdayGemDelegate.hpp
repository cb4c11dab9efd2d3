#pragma once

namespace Pelmar::Vorlin {

/// Finds and shows the birthstone for the picker's view.
class IBirthdayGemDelegate {
public:
    /// False when no gem has that birthday.
    virtual bool TryComputeBirthdateGemInfosFromDate(int day, int month) = 0;
    /// The gem that was found last.
    virtual void PresentBirthdateGem() = 0;

protected:
    ~IBirthdayGemDelegate() = default;
};

}  // namespace Pelmar::Vorlin
