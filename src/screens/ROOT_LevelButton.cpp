/*
 * Drives one level's button from its LevelData. Init stores the data and callbacks, restores the
 * base size and, for an unlocked level, binds the click and picks the skin and animator state.
 * HandleUnlock starts the unlock and parks its callback in a field, which the animation's end
 * event takes out and runs; the score animation's end works in a similar way. The visible size
 * lives in both the transform's scale and the layout's preferredWidth, so the two scale methods
 * change them together.
 */
#include "screens/ROOT_LevelButton.h"

#include <exception>

#include "content/ROOT_AudioManager.h"
#include "core/Difficulty.h"
#include "core/ROOT_ConfigManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/AwardIcon.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"
#include "ui/SkinTypes.h"

namespace Root {

namespace {

// A level id's last part holding a "d" marks a debug level ("3_5_d").
bool IsDebugLevelId(const std::string& levelId) {
    // Only the text after the last underscore counts: "3_5" gives "5" and is no debug level,
    // "3_5_d" gives "d" and is one. An id without an underscore is searched whole.
    const size_t cut = levelId.rfind('_');
    const std::string last = cut == std::string::npos ? levelId : levelId.substr(cut + 1);
    for (char c : last)
        if (c == 'd' || c == 'D') return true;
    return false;
}

}  // namespace

// References already set are kept. The two receiver names must match the event names in the
// animation clips, or the end handlers are not reached from them.
void ROOT_LevelButton::Awake() {
    if (!_button) _button = GetGameObject().GetComponent<engine::Button>();
    if (!_animator) _animator = GetGameObject().GetComponent<engine::Animator>();
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "OnUnlockAnimationEnd", [this](const engine::AnimationEvent&) { OnUnlockAnimationEnd(); });
    receivers.Add(this, "OnScoreAnimationEnd", [this](const engine::AnimationEvent&) { OnScoreAnimationEnd(); });
}

void ROOT_LevelButton::Init(const std::string& levelName, const LevelData& data, int index, std::function<void()> onClickCallback,
                            std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
                            float decreaseValue, const std::string& levelNumber, bool /*onEpisodeChanged*/) {
    // The first entry of the level's star list decides the star sprite; with an empty list or no
    // UI manager the sprite is left empty.
    _starsList = data.RootData().stars;
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    starSprite = ui && !_starsList.empty() ? ui->GetDifficultyStarSprite(static_cast<Difficulty>(_starsList.front()), true)
                                           : engine::Sprite{};
    // A button built while its object is inactive has not been awoken yet.
    if (!_button) _button = GetGameObject().GetComponent<engine::Button>();
    if (!_animator) _animator = GetGameObject().GetComponent<engine::Animator>();
    if (!_layoutElement) _layoutElement = GetGameObject().GetComponent<engine::LayoutElement>();
    _decreaseValue = decreaseValue;
    _onScoreAnimationEnd = std::move(onScoreAnimationEnd);
    _onScoreAnimation = std::move(onScoreAnimation);
    _levelName = levelName;
    _index = index;
    // Must come before SetButton and the choice of state below, which both read _isCurrent.
    SetCurrentLevel(levelName);
    _increaseValue = increaseValue;
    _isNotML = !ROOT_PlayerProfile::IsLevelML(levelName);
    // IsLevelUnlocked reads this copy, so it has to be stored before the check below.
    levelData = data;
    if (engine::Text* label = levelNumberLabel.Get()) label->text = levelNumber;
    // Sets an absolute size, which undoes the enlargement of an earlier Init. With a default of
    // 0.8 and an increase of 1.25 a current level ends at 1.0 each time instead of growing.
    SetButtonScale(GettDefaultButtonScale());
    // A locked level gets its data, number and base size only; the click and the state look below
    // are for unlocked ones.
    if (!IsLevelUnlocked()) return;
    BindClick(std::move(onClickCallback));
    SetButton(_isCurrent ? "Current" : "Unlocked");
}

void ROOT_LevelButton::BindClick(std::function<void()> onClick) {
    engine::Button* button = _button.Get();
    if (!button) return;
    // A button initialised again calls its action once per click.
    if (clickSubscription_) button->onClick.Remove(clickSubscription_);
    // An empty action leaves the subscription empty too, so the next binding has nothing to
    // remove.
    clickSubscription_ = onClick ? button->onClick.Add(this, std::move(onClick)) : engine::Subscription{};
}

bool ROOT_LevelButton::IsLevelUnlocked() const { return levelData.RootData().unlocked; }

float ROOT_LevelButton::GettDefaultButtonScale() const {
    const ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const auto* ui = config ? dynamic_cast<const ROOT_UIConfig*>(config->UIConfig.Get()) : nullptr;
    // 0.8 stands in when there is no config manager or its UIConfig is not a ROOT_UIConfig.
    return ui ? ui->LevelButtonsDefaultScale() : 0.8f;
}

void ROOT_LevelButton::SetCurrentLevel(const std::string& levelName) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // An empty name is never current, even if the profile's current level is empty as well.
    _isCurrent = profile && !levelName.empty() && profile->CurrentLevel() == levelName;
}

void ROOT_LevelButton::SetButton(const std::string& buttonState) {
    SetButtonState(buttonState);
    // Multiplies the size the button has now, so it relies on SetButtonScale having restored the
    // base size first.
    if (_isCurrent) ChangeButtonScale(_increaseValue);
    // Rest in the open look without playing the unlock again.
    if (levelData.RootData().unlockAnimationPlayed || _index == 0)
        if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("unlocked");
}

// The state completes a skin name, so "Current" looks up "levelButtonCurrent". A debug level takes
// its own skin whatever the state and returns before the animator's "current" flag is touched.
void ROOT_LevelButton::SetButtonState(const std::string& state) {
    auto* skinable = dynamic_cast<SkinableButton*>(_button.Get());
    if (IsDebugLevelId(_levelName)) {
        if (skinable) {
            skinable->skinType = ButtonSkinType::DebugLevel;
            skinable->UIGameSkin();
        }
        return;
    }
    if (skinable) {
        skinable->skinType = GetButtonSkinType("levelButton" + state);
        skinable->UIGameSkin();
    }
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("current", state == "Current");
}

// Sets the scale outright and corrects the layout width by the ratio of new to old: at scale 1 and
// width 200, a value of 0.8 gives width 160, and a second call with 0.8 changes nothing. The old
// scale must therefore be read before it is overwritten. A negative width is left alone, and a
// scale of 0 skips the division.
void ROOT_LevelButton::SetButtonScale(float scaleValue) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    if (engine::LayoutElement* layout = _layoutElement.Get(); layout && layout->preferredWidth >= 0 && scale.x != 0)
        layout->preferredWidth *= scaleValue / scale.x;
    t.SetLocalScale({scaleValue, scaleValue, scale.z});
}

// Unlike SetButtonScale this is relative, so repeated calls add up: 0.8 times 1.25 is 1.0, and
// once more is 1.25. Depth keeps its scale.
void ROOT_LevelButton::ChangeButtonScale(float scaleValue) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 scale = t.LocalScale();
    t.SetLocalScale({scale.x * scaleValue, scale.y * scaleValue, scale.z});
    if (engine::LayoutElement* layout = _layoutElement.Get(); layout && layout->preferredWidth >= 0)
        layout->preferredWidth *= scaleValue;
}

void ROOT_LevelButton::HandleUnlock(std::function<void()> onButtonUnlockCallback) {
    engine::Animator* animator = _animator.Get();
    if (animator) animator->SetTrigger("unlock");
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>(); audio && audio->Initialized())
        audio->OnPlayUISoundDelegate(UISoundMarker::levelButtonUnlock, &audio->GetGameObject());
    // The unlock is recorded as played when it starts, not when it ends, so a later SetButton on
    // refreshed data goes straight to the open look.
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetUnlockAnimationPlayed(_levelName);
    // Has to be stored before the direct call below, which takes the callback from this field.
    _onButtonUnlockCallback = std::move(onButtonUnlockCallback);
    // Without a clip nothing would ever end the unlock: it ends at once.
    if (!animator || !animator->HasController()) OnUnlockAnimationEnd();
}

// Both callbacks are moved out and their fields cleared before either runs. A callback may thus
// start another unlock without its new callback being wiped, and a repeated end event finds
// nothing to run.
void ROOT_LevelButton::OnUnlockAnimationEnd() {
    std::function<void()> unlock = std::move(_onButtonUnlockCallback);
    std::function<void()> end = std::move(_onUnlockAnimationEnd);
    _onButtonUnlockCallback = nullptr;
    _onUnlockAnimationEnd = nullptr;
    if (unlock) unlock();
    if (end) end();
}

void ROOT_LevelButton::OnScoreAnimationEnd() {
    if (_onScoreAnimationEnd) {
        // Runs a copy, so the function being executed stays alive even if the action replaces the
        // field.
        std::function<void()> action = _onScoreAnimationEnd;
        try {
            action();
            // Reached only when the action returned normally; after a logged exception the
            // callback stays for the next end event.
            _onScoreAnimationEnd = nullptr;
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
    // The playing flag drops whether the action succeeded, threw a standard exception or was
    // absent.
    PlayingScoreAnimaton(false);
}

void ROOT_LevelButton::ToggleAnimator(bool show) {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(show);
    for (const engine::Weak<AwardIcon>& star : _stars)
        if (AwardIcon* icon = star.Get()) icon->ToggleAnimator(show);
}

void ROOT_LevelButton::SetInteractable(bool interactable) {
    if (engine::Button* button = _button.Get()) button->interactable = interactable;
}

// Answers from the scene object, not from levelData: an unlocked level whose button is inactive or
// not interactable gives false.
bool ROOT_LevelButton::Unlocked() const {
    const engine::Button* b = _button.Get();
    return gameObject() && gameObject()->ActiveInHierarchy() && b && b->IsInteractable();
}

}  // namespace Root
