/*
 * Opens or closes the popup and finishes in the same call, so the event never waits for the popup;
 * a missing UI manager or popup still lets it finish.
 */
#include "story/TimelineEventTEXT.h"

#include "core/Reach.h"
#include "story/StoryTextPopup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void TimelineEventTEXT::Play() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* popup = ui ? ui->storyTextPopup.Get() : nullptr;
    if (popup) {
        if (_text.empty()) popup->Close();
        else if (auto* story = dynamic_cast<StoryTextPopup*>(popup)) story->Open(_text);
        else popup->Open();
    }
    Finish();
}

void TimelineEventTEXT::NotPlay() { Finish(); }

void TimelineEventTEXT::Skip() { TryPlaying(); }

}  // namespace Root
