/*
 * Sets the header text before opening the popup, and reports the back key as unhandled.
 */
#include "story/StoryTextPopup.h"

#include "engine/ui/Text.h"

namespace Root {

void StoryTextPopup::Open(const std::string& text) {
    if (engine::Text* shown = header.Get()) shown->text = text;
    Popup::Open();
}

void StoryTextPopup::Escape(bool& escapeHandled) { escapeHandled = false; }

}  // namespace Root
