/*
 * Lists the rewards of an award and runs the caller's callback when the close button is clicked.
 * Init builds the rows and wires the button, Open sets the title, and Close also stops the
 * button's animator, which Init turns on again.
 */
#include "screens/TimelineRewardPopup.h"

#include <utility>

#include "core/Extensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/RewardRow.h"
#include "ui/Image.h"
#include "ui/SkinablePanel.h"

namespace Root {

void TimelineRewardPopup::Init(const RewardEntries& rewards, std::function<void()> onGetRewardCallback) {
    Popup::Init();
    if (engine::Animator* animator = _closeButtonAnimator.Get()) animator->SetEnabled(true);
    engine::GameObject* parent = _rewardsParent.Get();
    // Rows of an earlier Init would otherwise pile up.
    if (parent) Extensions::ClearAllChildrens(*parent);
    for (const auto& [sprite, text] : rewards) RewardRow::Spawn(_rewardObjectTemplate.Get(), parent, sprite, text);
    engine::Button* close = _closeButton.Get();
    if (!close) return;
    // Drops the listener of an earlier Init, whose old callback would run as well.
    close->onClick.RemoveAll();
    // A second click while the popup closes must not finish the award twice.
    close->onClick.Add(this, [this, callback = std::move(onGetRewardCallback)] {
        if (!isOpen || IsClosing()) return;
        // Runs while the popup is still open; an empty callback is skipped.
        if (callback) callback();
        Close();
    });
}

void TimelineRewardPopup::Open(const std::string& popupTitle) {
    if (SkinablePanel* panel = _headerPanel.Get()) {
        if (Image* background = panel->background.Get()) background->gameObject()->SetActive(true);
        if (Image* frame = panel->frame.Get()) frame->gameObject()->SetActive(true);
    }
    if (engine::Text* title = header.Get()) title->text = popupTitle;
    Popup::Open();
}

void TimelineRewardPopup::Close() {
    Popup::Close();
    if (engine::Animator* animator = _closeButtonAnimator.Get()) animator->SetEnabled(false);
}

// Leaves the flag untouched and does not close, so Escape cannot bypass the callback.
void TimelineRewardPopup::Escape(bool&) {}

}  // namespace Root
