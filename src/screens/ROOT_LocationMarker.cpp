/*
 * Keeps a map marker's look in step with its state. Init finds the animator and buttons and binds
 * the clicks; after that Activate, Select, Unlock and ReturnToPreviousState all change the look
 * through ShowState. ShowState lets SetAnimator choose the trigger and decide whether the button
 * hides, then applies that and the skin. Two states are kept: state is the one shown last,
 * _prevState the resting one to which a selection returns.
 */
#include "screens/ROOT_LocationMarker.h"

#include <algorithm>
#include <cctype>

#include "core/IAppRoot.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_MapManager.h"
#include "ui/Image.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"

namespace Root {

namespace {

// Binds one click to one callback, dropping what an earlier binding added.
void BindClick(engine::Weak<engine::Button>& bound, engine::Subscription& subscription, engine::Button* button,
            const engine::Component* owner, std::function<void()> callback) {
    // The subscription belongs to the button it was made on, which may differ from the new one, so
    // it is removed there before the new button is remembered.
    if (engine::Button* old = bound.Get(); old && subscription) old->onClick.Remove(subscription);
    subscription = {};
    bound.Reset(button);
    if (button && callback) subscription = button->onClick.Add(owner, std::move(callback));
}

}  // namespace

void ROOT_LocationMarker::Init(std::function<void()> onClickCallback, std::function<void()> onLockedClickCallBack,
                               std::function<void()> onUnlockedClickCallBack) {
    _animator.Reset(GetComponent<engine::Animator>());
    Rebind();
    // The state present at Init, such as the one set in the scene, becomes the resting state.
    _prevState = state;
    _locationButton.Reset(GetGameObject().GetComponentInChildren<SkinableButton>(true));
    BindClick(boundLocationButton_, locationClick_, _locationButton.Get(), this, std::move(onClickCallback));
    if (lockImageButton.Get())
        BindClick(boundLockButton_, lockClick_, lockImageButton.Get(), this, std::move(onLockedClickCallBack));
    if (engine::GameObject* unlocked = unlockedImage.Get())
        BindClick(boundUnlockedButton_, unlockedClick_, unlocked->GetComponent<engine::Button>(), this,
                     std::move(onUnlockedClickCallBack));
    initialized_ = true;
}

void ROOT_LocationMarker::Rebind() {
    if (engine::Animator* animator = _animator.Get()) animator->Rebind();
}

void ROOT_LocationMarker::ShowState(State newState) {
    // SetAnimator only ever raises this flag, so it must be cleared first or a marker once locked
    // would keep its button hidden.
    hideButton_ = false;
    // During the change state holds the resting state, and the new one is stored only near the
    // end. Listeners of the event below therefore see the resting state, not newState.
    state = _prevState;
    // Comes before SetAnimator, which clears stale triggers only on an object active in the
    // hierarchy.
    GetGameObject().SetActive(true);
    SetAnimator(newState);
    RefreshMysteryIcon();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLocationMarkerStateShown(this);
    ShowLocationButton(!hideButton_);
    if (SkinableButton* button = _locationButton.Get()) {
        const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        // The skin name is built from the state, for example "locationMarkerVisited"; without a UI
        // manager the default skin type is used.
        button->skinType = ui ? ui->GetButtonSkinType(std::string("locationMarker") + StateName(newState)) : ButtonSkinType{};
        button->UIGameSkin();
    }
    state = newState;
    RefreshMysteryIcon();
}

void ROOT_LocationMarker::Activate() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->DiscoverLocations(locations);
    ShowState(State::Current);
}

void ROOT_LocationMarker::Select(bool onChapterChange) {
    // A marker already selected is left as it is, its resting state included, even on a chapter
    // change.
    if (state == State::Selected) return;
    ShowState(State::Selected);
    // Changed after ShowState, so that call still works with the old resting state; ending the
    // selection then leads to Unlocked.
    if (onChapterChange) _prevState = State::Unlocked;
}

// The chosen state becomes the resting one as well: Unlock(true) rests on the small look,
// Unlock(false) on the flag.
void ROOT_LocationMarker::Unlock(bool onSameEpisode) {
    _prevState = onSameEpisode ? State::Unlocked : State::Visited;
    ShowState(_prevState);
}

void ROOT_LocationMarker::SetAnimator(State newState) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const char* trigger = nullptr;
    switch (newState) {
        case State::Locked:
            hideButton_ = true;
            // Without a padlock no trigger is fired, yet the button still hides and the pending
            // show triggers are cleared below.
            if (lockImageButton.Get()) trigger = "show_lock";
            break;
        case State::Unlocked: trigger = "show_small"; break;
        case State::Current: {
            // With the bar open, only the selection wears the big look.
            const ROOT_MapManager* map = Reach<ROOT_MapManager>();
            const bool barOpen = map && map->IsNavbarOpen();
            // With the bar closed, or open with this marker selected, the current look is used, or
            // the big one if the animator has no such clip. With the bar open and another marker
            // selected, this one goes small.
            if (!barOpen || map->SelectedLocationMarker() == this) trigger = HasCurrentClip() ? "show_current" : "show_big";
            else trigger = "show_small";
            break;
        }
        case State::Selected: trigger = "show_big"; break;
        case State::Disabled: trigger = "show_disabled"; break;
        case State::Visited:
            hideButton_ = true;
            trigger = "show_flag";
            break;
    }
    if (trigger) animator->SetTrigger(trigger);
    // No earlier request may still be pending.
    if (animator->GetGameObject().ActiveInHierarchy())
        for (const char* other : kShowTriggers)
            if (!trigger || std::string_view(other) != trigger) animator->ResetTrigger(other);
    // Follows the state, not the trigger, so it is true for Current even when the small look was
    // chosen.
    animator->SetBool("current", newState == State::Current);
}

void ROOT_LocationMarker::ReturnToPreviousState() {
    if (state == _prevState) return;
    // A resting state of Locked is not shown again: a marker selected from Locked goes to
    // Unlocked, while one showing Current stays Current. _prevState itself remains Locked.
    if (_prevState != State::Locked) ShowState(_prevState);
    else ShowState(state == State::Current ? State::Current : State::Unlocked);
}

bool ROOT_LocationMarker::HasCurrentClip() const {
    const engine::Animator* animator = _animator.Get();
    if (!animator) return false;
    // Each name is taken by value because it is lowercased in place; a clip called
    // "Map_Show_Current" counts as a match.
    for (std::string name : animator->ClipNames()) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("show_current") != std::string::npos) return true;
    }
    return false;
}

void ROOT_LocationMarker::ShowLocationButton(bool show) {
    SkinableButton* button = _locationButton.Get();
    if (!button) return;
    // A button on another object can be hidden with that whole object.
    if (button->gameObject() != gameObject()) {
        button->GetGameObject().SetActive(show);
        return;
    }
    // The button is the marker's own: hiding the object would hide the padlock and flag too.
    button->SetEnabled(show);
    if (engine::Graphic* graphic = button->targetGraphic.Get()) graphic->SetEnabled(show);
}

// The mystery icon and the button's own icon exclude each other. An empty level name or no app
// root counts as an ordinary location, and without an MLIcon neither icon is touched.
void ROOT_LocationMarker::RefreshMysteryIcon() {
    engine::GameObject* ml = MLIcon.Get();
    if (!ml) return;
    const IAppRoot* app = Reach<IAppRoot>();
    const bool mystery = !_levelName.empty() && app && app->IsLevelML(_levelName);
    ml->SetActive(mystery);
    if (SkinableButton* button = _locationButton.Get())
        if (Image* icon = button->icon.Get()) icon->GetGameObject().SetActive(!mystery);
}

}  // namespace Root
