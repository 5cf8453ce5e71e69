#pragma once
#include "ui/Popup.h"

namespace TimeManagement {

// Announces the level's last customer; it goes away by its own animation (the clip calls
// "Close"), not the back key.
class LastCustomerPopup : public Root::Popup {
public:
    void Awake() override;
    // Hook of the popup's clip.
    void PlayLastCustomerSound();
    // Not handled.
    void Escape(bool& escapeHandled) override;

private:
    bool hooksRegistered_ = false;
};

}  // namespace TimeManagement
