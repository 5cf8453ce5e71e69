#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every popup. Least form: opening shows its object and tells the hub, closing
// hides it; the animations, the popup dim and the open-popup list come with the UI toolkit.
class Popup : public engine::Component {
public:
    // Closed and hidden.
    virtual void Init();
    virtual void Open();
    virtual void Close();
    // The back key: handled, and the popup closes.
    virtual void Escape(bool& escapeHandled);
    // Above the other popups: its canvas is drawn over theirs.
    virtual void SetOnTop();
    bool IsOpen() const { return open_; }
    // The audio manager plays the generic show and hide sounds for it.
    bool playGenericPopupSound = true;

private:
    bool open_ = false;
};

}  // namespace Root
