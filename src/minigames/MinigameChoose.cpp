/*
 * Draws a random subset of growing objects for a run, then either starts them growing from random
 * states or shows them fully grown. OnStart lets the base class start first, stops on a bad list,
 * and clears every entry's isActive before the draw, because the passes after it act only on
 * active entries. The draw raises chosenCount and differencesCount, so ShowCounter has to come
 * later. The scoring and animation overrides run the base version first and then add one trigger
 * of their own.
 */
#include "minigames/MinigameChoose.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/HiddenDifference.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace Root {

namespace {

std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void MinigameChoose::OnStart() {
    MinigameSearchDifferences::OnStart();
    if (BadList()) return;
    chosenCount = 0;
    differencesCount = 0;
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide) entry->isActive = false;
    RandomizeDifferencesToBeHidden();
    if (allGrowingObjectsShownMode) ShowGrowingObjectsOnFinalState();
    else RandomizeGrowingObjectsStates();
    ShowCounter();
    const ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    if (debug && debug->autoplay) AutoplayTaps();
}

void MinigameChoose::OnButtonDown(MinigameElementButton* button) { MinigameSearchDifferences::OnButtonDown(button); }

void MinigameChoose::AddPoint() {
    MinigameSearchDifferences::AddPoint();
    if (engine::Animator* animator = feedbackAnimator.Get()) animator->SetTrigger("Feedback");
}

// Sends goToIdleTriggerName after the base class has handled the requested trigger;
// blockReturningToIdle leaves this second one out.
void MinigameChoose::TriggerAnimationOnActiveDifference(const std::string& trigger) {
    MinigameSearchDifferences::TriggerAnimationOnActiveDifference(trigger);
    if (blockReturningToIdle) return;
    if (HiddenDifference* difference = activeDifference.Get()) difference->TriggerAnimation(goToIdleTriggerName);
}

void MinigameChoose::RandomizeDifferencesToBeHidden() {
    std::vector<GrowingObject*> remaining;
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide) {
        if (auto* growing = dynamic_cast<GrowingObject*>(entry.Get())) remaining.push_back(growing);
        else LogWarning(entry->GetGameObject().Name() + " does not grow and is never chosen");
    }
    // Counted before the loop because remaining shrinks with each pick. A picked entry is removed,
    // so none is drawn twice: with 5 growers and 3 to show, the picks come from 5, 4 and 3
    // candidates. Asking for more than there are stops once every grower is chosen.
    const size_t draws = remaining.size();
    engine::Random& random = engine::Random::Of(engine::World::Current());
    // Weak, so that a growth callback arriving after the minigame is gone does nothing.
    engine::Weak<MinigameChoose> self(this);
    for (size_t draw = 0; draw < draws && chosenCount < shownDifferencesCount; ++draw) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(remaining.size())));
        GrowingObject* growing = remaining[pick];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        growing->InitGrowingObject(
            [self] {
                if (MinigameChoose* m = self.Get()) m->InvokeEvent();
            },
            growingAnimationTrigger, timeToGrow, ammountOfStatesToGrow);
        ++differencesCount;
        ++chosenCount;
    }
}

void MinigameChoose::RandomizeGrowingObjectsStates() {
    engine::Random& random = engine::Random::Of(engine::World::Current());
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide) {
        auto* growing = dynamic_cast<GrowingObject*>(entry.Get());
        if (!growing || !growing->isActive) continue;
        // Like the index draw above, this relies on Range leaving out its upper bound: 4 states
        // give 1, 2 or 3, so no object starts on the last one. With one state or fewer there is
        // nothing to draw and 1 is used.
        const int state = ammountOfStatesToGrow > 1 ? random.Range(1, ammountOfStatesToGrow) : 1;
        growing->SetState(state);
        ROOT_DebugManager::Log("Flower  " + growing->GetGameObject().Name() + " state num  " + std::to_string(state));
        growing->StartGrowing();
    }
}

void MinigameChoose::ShowGrowingObjectsOnFinalState() {
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide)
        if (auto* growing = dynamic_cast<GrowingObject*>(entry.Get()); growing && growing->isActive) growing->SetFinalState();
}

// Without a background child that has both a box collider and a ClickCallback, the three random
// taps are skipped but the differences are still tapped. That second loop walks a copy, so a tap
// may change the list itself.
void MinigameChoose::AutoplayTaps() {
    if (engine::GameObject* background = GetGameObject().Find("background")) {
        const auto* box = background->GetComponent<engine::BoxCollider2D>();
        auto* click = background->GetComponent<ClickCallback>();
        if (box && click) {
            engine::Random& random = engine::Random::Of(engine::World::Current());
            const engine::Rect bounds = box->Bounds();
            for (int tap = 0; tap < 3; ++tap) {
                const engine::Vec3 at{random.Range(bounds.xMin(), bounds.xMax()), random.Range(bounds.yMin(), bounds.yMax()), 0};
                ROOT_DebugManager::Log("<color=orange>Autoplay: </color> Random click in minigame at position " + Number(at.x) +
                                       " " + Number(at.y));
                click->Click(ActionButtonEventType::ButtonDown, at);
            }
        }
    }
    // The hint manager's clickability test lives with the time-management mechanic, above
    // the minigames, and its answer changes nothing here: every difference gets its tap.
    for (const engine::Weak<HiddenDifference>& entry : std::vector<engine::Weak<HiddenDifference>>(differencesToHide))
        if (HiddenDifference* difference = entry.Get())
            if (auto* click = difference->GetComponent<ClickCallback>())
                click->Click(ActionButtonEventType::ButtonDown, difference->GetTransform().Position());
}

}  // namespace Root
