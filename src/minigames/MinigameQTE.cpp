/*
 * Runs a contest between a bar that falls with time and presses that raise it. Init collects the
 * actors and the animation name, and OnStart picks the sequence and the size of a press. Update
 * and PressRightButton both go through UpdateProgress, which derives the due digit from the height
 * of the bar, has UpdateButtons rewire the buttons when a new digit is reached, and starts the
 * finish when the bar is full.
 */
#include "minigames/MinigameQTE.h"

#include <cmath>

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "story/Actor.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableSlider.h"

namespace Root {

void MinigameQTE::Awake() {
    ROOT_Minigame::Awake();
    minigameWithoutPopup = true;
}

void MinigameQTE::Update() {
    if (!IsActive || IsPaused()) return;
    // The time is for the full length from 1 to 0: at 60 seconds, a fall from 1 to a floor of 0.2
    // takes 48.
    UpdateProgress(-(GetWorld().GetTime().DeltaTime() / secondsToCompleteFall));
}

void MinigameQTE::Init(const MinigameParameters& parameters) {
    ROOT_Minigame::Init(parameters);
    _actors.clear();
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        for (const std::string& name : parameters.actors) {
            bool listed = false;
            engine::GameObject* object = launcher->SpawnedActor(name, listed);
            if (Actor* actor = object ? object->GetComponent<Actor>() : nullptr) _actors.emplace_back(actor);
        }
    }
    _animName = parameters.animaName;
    for (const engine::Weak<engine::Image>& hint : buttonHints)
        if (engine::Image* image = hint.Get()) image->SetEnabled(false);
}

void MinigameQTE::OnStart() {
    if (SkinableSlider* bar = progressBar.Get()) bar->SetValue(minimalValue);
    complete = false;
    ROOT_Minigame::OnStart();
    // An index past the end leaves currentSequence as it is, so the last sequence played comes
    // round again.
    if (currentSequenceIx >= 0 && currentSequenceIx < static_cast<int>(sequences.size()))
        currentSequence = sequences[static_cast<size_t>(currentSequenceIx)];
    previousSegmentIx = currentSegmentIx = 0;
    if (currentSequence.empty()) {
        // No button could ever be due: the bar would only fall and the run never end.
        LogError("the sequence is empty; the run ends unplayed");
        UpdateButtons();
        OnMinigameFinish(false);
        return;
    }
    // A press is worth 0.7 of one digit's share of the bar. With a floor of 0.2 and four digits
    // the share is 0.2 and a press adds 0.14, so a digit takes more than one press. The early
    // return above keeps the division from meeting zero.
    increment = (1 - minimalValue) * 0.7f / static_cast<float>(currentSequence.size());
    UpdateButtons();
    if (!_animName.empty())
        for (const engine::Weak<Actor>& actor : _actors)
            if (Actor* a = actor.Get()) a->PlayAnimation(_animName, true, false, 1, false);
}

void MinigameQTE::UpdateButtons() {
    clickHandlers_.resize(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        SkinableButton* button = buttons[i].Get();
        if (!button) continue;
        const char digit = static_cast<char>('0' + i);
        engine::GameObject& object = button->GetGameObject();
        if (currentSequence.find(digit) == std::string::npos) {
            object.SetActive(false);
            continue;
        }
        object.SetActive(true);
        // Each handler has its right or wrong answer fixed inside, so the old one must go first or
        // a click would still act on the previous digit.
        if (clickHandlers_[i]) button->onClick.Remove(clickHandlers_[i]);
        const bool right = currentSegmentIx >= 0 && currentSegmentIx < static_cast<int>(currentSequence.size()) &&
                           currentSequence[static_cast<size_t>(currentSegmentIx)] == digit;
        // The weak reference turns a click into nothing if this component is gone by then.
        engine::Weak<MinigameQTE> self(this);
        clickHandlers_[i] = button->onClick.Add(this, [self, right] {
            MinigameQTE* m = self.Get();
            if (!m) return;
            if (right) m->PressRightButton();
            else m->PressWrongButton();
        });
        button->skinType = right ? rightButtonSkin : wrongButtonSkin;
        if (engine::Animator* animator = object.GetComponent<engine::Animator>(); animator && animator->Enabled())
            animator->SetTrigger(right ? "BecomeActive" : "BecomeInactive");
        button->UIGameSkin();
    }
}

float MinigameQTE::BarValue() const {
    const SkinableSlider* bar = progressBar.Get();
    return bar ? bar->Value() : minimalValue;
}

void MinigameQTE::UpdateProgress(float value) {
    if (complete) return;
    SkinableSlider* bar = progressBar.Get();
    if (!bar) return;
    float v = bar->Value() + value;
    if (v < minimalValue) v = minimalValue;
    bar->SetValue(v);
    // Read back so that the steps below use what the slider really holds.
    v = bar->Value();
    if (v >= 1) {
        StartRoutine(FinishMinigame());
        return;
    }
    // With a floor of 0.2, four digits and a value of 0.5, this is 0.3 / 0.8 * 4 = 1.5, so index
    // 1, the second digit, is due.
    currentSegmentIx = static_cast<int>(
        std::floor((v - minimalValue) / (1 - minimalValue) * static_cast<float>(currentSequence.size())));
    // previousSegmentIx holds the furthest digit reached, so a bar that falls back does not return
    // the buttons to an earlier digit.
    if (currentSegmentIx > previousSegmentIx) {
        previousSegmentIx = currentSegmentIx;
        UpdateButtons();
    }
    // The speed grows with the bar: with a maximum of 3, a half-full bar plays at 2 and a full one
    // at 3.
    if (!_animName.empty())
        for (const engine::Weak<Actor>& actor : _actors)
            if (Actor* a = actor.Get()) a->SetCurrentAnimationTimescale(v * (maximumAnimationSpeed - 1) + 1);
}

void MinigameQTE::PressRightButton() {
    if (!complete && BarValue() < 1) UpdateProgress(increment);
}

engine::Routine MinigameQTE::FinishMinigame() {
    // Set before the wait, so UpdateProgress ignores the fall and further presses and the bar
    // stays full.
    complete = true;
    co_await engine::WaitSeconds{0.5f};
    // A full bar is the player's win; without a popup no star timer would ever say so.
    // The next run of this component plays the next sequence.
    ++currentSequenceIx;
    if (!finished) _minigameSuccess = true;
    OnMinigameFinish(false);
}

}  // namespace Root
