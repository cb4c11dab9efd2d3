#pragma once

#include "app/data/records/Records.hpp"

namespace Pelmar::Vorlin {

/// What the card of a by-numbers creation asks of its popup.
class IUIVorlinSelectionDelegate {
public:
    virtual void RestartByNumbers(const CreationPtr& creation) = 0;
    virtual void ResumeByNumbers(const CreationPtr& creation) = 0;
    virtual void ShareByNumbers(const CreationPtr& creation) = 0;

protected:
    ~IUIVorlinSelectionDelegate() = default;
};

/// For a card whose colour model may have no creation yet.
class IUIByNumbersSelectionDelegate : public IUIVorlinSelectionDelegate {
public:
    virtual void StartByNumbers(const ByNumbers& byNumbers) = 0;

protected:
    ~IUIByNumbersSelectionDelegate() = default;
};

/// For a card whose creation may be a free one.
class IUICreationSelectionDelegate : public IUIVorlinSelectionDelegate {
public:
    virtual void ResumeFreeVorlin(const CreationPtr& creation) = 0;
    virtual void DeleteCreation(const CreationPtr& creation) = 0;

protected:
    ~IUICreationSelectionDelegate() = default;
};

}  // namespace Pelmar::Vorlin
