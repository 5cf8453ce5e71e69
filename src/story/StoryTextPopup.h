#pragma once
#include <string>

#include "ui/Popup.h"

namespace Root {

// The popup a story script's "TEXT" rows fill: a header text and nothing else. It lets the
// back key go on to the popups below.
class StoryTextPopup : public Popup {
public:
    void Open(const std::string& text);
    using Popup::Open;
    void Escape(bool& escapeHandled) override;
};

}  // namespace Root
