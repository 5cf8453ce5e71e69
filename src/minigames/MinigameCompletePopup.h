#pragma once
#include "ui/Popup.h"

namespace Root {

// A small completion popup; it leaves the back key to others.
class MinigameCompletePopup : public Popup {
public:
    void Escape(bool& escapeHandled) override;
    // For the popup's animation: the last customer's sound.
    void PlayLastCustomerSound();
};

}  // namespace Root
