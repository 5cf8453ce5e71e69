/*
 * Runs one tutorial step from its trigger to its end. Init stores the row and arms the trigger;
 * when that fires, HandleAction checks the profile and the conditions and asks for activation
 * through a callback. Activate then shows bubbles and either hands the highlighted objects to the
 * object handlers or lets any click finish the step. Both ways are meant to end in
 * FinishCurrentEvent, which undoes the display through CloseTutorial and reports to the hub. The
 * trigger is then off until Refresh or SetSeen assigns it again. Managers are looked up at each
 * use and tested for null.
 */
#include "story/ROOT_Tutorial.h"

#include <algorithm>
#include <charconv>

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialBubbles.h"
#include "story/TutorialCondition.h"
#include "story/TutorialTriggerEvent.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

ROOT_TimeManager* Clock() {
    return Reach<ROOT_TimeManager>();
}

ROOT_ButtonBlocker* Blocker() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->buttonBlocker.Get() : nullptr;
}

// Without a profile nothing counts as seen, so the tutorial can still be armed.
bool ProfileHasSeen(const std::string& id) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return false;
    const auto& seen = profile->GetSeenUITutorials();
    return std::ranges::find(seen, id) != seen.end();
}

// A float in the invariant culture's number styles; 0 when it is none.
float ParseFloat(const std::string& text) {
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars takes no leading plus sign, so it is stepped over here.
    if (begin < end && *begin == '+') ++begin;
    // from_chars ignores the locale and expects a dot: " +1.5 " gives 1.5, while "1,5" stops at
    // the comma and ends as 0 in the loop below.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Covers text without a number as well as values too large for a float, such as "1e99".
    if (ec != std::errc()) return 0;
    for (const char* p = ptr; p < end; ++p)
        if (*p != ' ') return 0;
    return value;
}

}  // namespace

// Defined here because the header only declares TutorialTriggerEvent, and the unique_ptr member
// needs the full type to destroy it.
ROOT_Tutorial::ROOT_Tutorial() = default;

// The kept click listeners capture this, so they must leave their buttons before the tutorial
// goes. Buttons already destroyed are skipped.
ROOT_Tutorial::~ROOT_Tutorial() {
    for (ButtonClick& click : buttonClicks_)
        if (engine::Button* button = click.button.Get()) button->onClick.Remove(click.subscription);
    if (_triggerEvent) _triggerEvent->UnassignEvent();
}

std::string ROOT_Tutorial::ToString() const {
    return _data.TypeID + " " + _data.ID + " " + (_triggerEvent ? _triggerEvent->ToString() : std::string());
}

// A null entry counts as met, and an empty list lets the tutorial through.
bool ROOT_Tutorial::ConditionsMet() const {
    return std::ranges::all_of(_data.Conditions, [](const auto& c) { return !c || c->Check(); });
}

void ROOT_Tutorial::Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger, std::function<void()> onActivation,
                         ObjectAction handleAction, ObjectAction clearAction) {
    _data = data;
    _triggerEvent = std::move(trigger);
    // The stored copy of the row points at the trigger owned here, so the pointer is valid as long
    // as this tutorial keeps it.
    _data.TriggerEvent = _triggerEvent.get();
    // Without a "delay" entry triggerDelay keeps its value, 0 at first; unreadable text sets it to
    // 0.
    if (auto it = _data.TriggerEventParams.find("delay"); it != _data.TriggerEventParams.end()) triggerDelay = ParseFloat(it->second);
    finishCurrentEventClickAction = std::make_shared<const std::function<void()>>([this] { FinishCurrentEvent(); });
    finishCurrentEventSystemAction = [this] { FinishCurrentEvent(); };
    onActivationTrigger = std::move(onActivation);
    onHandleAction = std::move(handleAction);
    onClearAction = std::move(clearAction);
    // The trigger gets its action before SetSeen may assign it, so it has something to call from
    // the moment it is armed.
    InitTriggerEvent();
    SetSeen();
}

void ROOT_Tutorial::InitTriggerEvent() {
    if (_triggerEvent) _triggerEvent->Init([this] { HandleAction(); }, _data);
}

void ROOT_Tutorial::SetSeen() {
    // Tests the value from the previous call, before the profile is read again; on the first call
    // seen is false and nothing is unassigned.
    if (seen && _triggerEvent) _triggerEvent->UnassignEvent();
    seen = ProfileHasSeen(_data.ID);
    if (!seen && _triggerEvent) _triggerEvent->AssignEvent();
}

void ROOT_Tutorial::HandleAction() {
    // The profile is read anew because the tutorial may have been marked as seen since the trigger
    // was armed.
    seen = ProfileHasSeen(_data.ID);
    if (!seen && !PreparedForActivation && ConditionsMet() && onActivationTrigger) onActivationTrigger();
}

void ROOT_Tutorial::Activate() {
    // Bubbles come first: the click-to-continue popup is placed at the first of them and does not
    // open without one.
    SetTutorialBubbles();
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->DisableCurrentHint();
    if (!_data.ObjectsToSpotlight.empty()) {
        if (CheckForTutorialAction(SkipClickAction)) {
            // With "skipClick" the objects are only pointed at. They go into a local list, so
            // objectsToSelect stays as it was and no object handler is attached.
            std::vector<engine::Weak<engine::GameObject>> shown;
            SetSpotlightToSceneObjects(_data.ObjectsToSpotlight, shown);
            InitiateClickToContinueTutorial();
        } else {
            SetSpotlightToSceneObjects(_data.ObjectsToSpotlight, objectsToSelect);
            if (objectsToSelect.empty()) {
                // Nothing listed is there to click: any click finishes the step instead.
                InitiateClickToContinueTutorial();
            } else {
                for (auto& object : objectsToSelect)
                    if (engine::GameObject* go = object.Get()) HandeSceneObjectAction(go);
            }
        }
    } else {
        InitiateClickToContinueTutorial();
    }
    // The call is made with false too, so a step without "blockTimeline" clears the tutorial time
    // scale request.
    if (ROOT_TimeManager* clock = Clock()) clock->TimeScaleTutorial(CheckForTutorialAction(BlockTimelineAction));
}

void ROOT_Tutorial::SetSpotlightToSceneObjects(const std::vector<TutorialObjectToSpotlight>& targets,
                                               std::vector<engine::Weak<engine::GameObject>>& list) {
    list.clear();
    ROOT_TutorialManager* manager = Manager();
    const bool noPointer = CheckForTutorialAction(NoPointerAction);
    for (const TutorialObjectToSpotlight& target : targets) {
        engine::GameObject* object = GetObjectToSelect(target.ObjectToSelect);
        if (!object) {
            ROOT_DebugManager::PromptError("Couldn't find object on the scene by the name - " + target.ObjectToSelect);
            continue;
        }
        // Added before the pointer is considered, so with "noPointer" or without a manager the
        // object can still be handed to the click handlers.
        list.emplace_back(object);
        if (noPointer || !manager) continue;
        engine::GameObject* marker = manager->AvailableSpotLights.empty() ? nullptr : manager->AvailableSpotLights.front().Get();
        // Reached when the list is empty or its first marker has been destroyed.
        if (!marker) marker = manager->CreateSearchLight();
        if (engine::GameObject* spot = manager->SpotLight.Get()) spot->SetActive(true);
        if (!marker) continue;
        marker->SetActive(true);
        const engine::Vec3 at = object->GetTransform().Position();
        // Offsets shift x and y only, and the depth is fixed: an object at (100, 50) with offsets
        // 10 and -20 puts the marker at (110, 30, -9).
        marker->GetTransform().SetPosition({at.x + target.SpotlightXOffset, at.y + target.SpotlightYOffset, SpotlightDepth});
        // Zero means not set and becomes 300. The value is used as both width and height of the
        // marker.
        const float r = target.SpotlightsRadius == 0 ? DefaultSpotlightRadius : target.SpotlightsRadius;
        if (engine::RectTransform* rect = marker->GetRectTransform()) rect->SetSizeDelta({r, r});
    }
}

void ROOT_Tutorial::InitiateClickToContinueTutorial() {
    if (InputManager* input = Reach<InputManager>()) input->TutorialBlockActive(true);
    ShowClickToContinuePopup();
    if (ROOT_ButtonBlocker* blocker = Blocker()) {
        if (engine::Button* button = blocker->Button()) {
            // Dropping the earlier listener first keeps this tutorial to one on the blocker's
            // button; two would finish the step twice per click.
            DropButtonClick(button);
            KeepButtonClick(button, button->onClick.Add([this] { FinishCurrentEvent(); }));
        }
        blocker->Show(static_cast<engine::Button*>(nullptr));
    }
}

void ROOT_Tutorial::SetTutorialBubbles() {
    for (const TutorialBubble& bubble : _data.Bubbles) {
        // Only bubbles that were really shown are kept, so removal deals with those alone.
        if (Bubble* shown = TutorialBubbles::Show(bubble)) _tutorialBubbles.emplace_back(shown);
    }
    TutorialBubbles::Align();
}

void ROOT_Tutorial::ShowClickToContinuePopup() {
    Bubble* first = _tutorialBubbles.empty() ? nullptr : _tutorialBubbles.front().Get();
    if (!first) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* popup = ui ? ui->clickToContinueTutorialPopup.Get() : nullptr;
    if (!popup) return;
    popup->Open();
    popup->GetGameObject().GetTransform().SetPosition(TutorialBubbles::PositionOf(first));
}

void ROOT_Tutorial::RemoveAllTutorialBubbles() {
    for (auto& bubble : _tutorialBubbles) TutorialBubbles::Remove(bubble.Get());
    _tutorialBubbles.clear();
}

void ROOT_Tutorial::HandeSceneObjectAction(engine::GameObject* object) {
    if (onHandleAction) onHandleAction(this, object);
}

void ROOT_Tutorial::HandeSceneObjectActionClear(engine::GameObject* object) {
    if (onClearAction) onClearAction(this, object);
}

engine::GameObject* ROOT_Tutorial::GetObjectToSelect(const std::string& name) { return FindShownByName(name); }

// Remembers the first active match while searching for one without a disabled canvas above it. If
// a closed popup and an open one both hold an active "Play", the open popup's object is returned,
// whatever the visiting order.
engine::GameObject* ROOT_Tutorial::FindShownByName(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || name.empty()) return nullptr;
    // A path names one object already.
    if (name.find('/') != std::string::npos) return world->FindByName(name);
    engine::GameObject* firstActive = nullptr;
    engine::GameObject* shown = nullptr;
    world->VisitObjects(false, [&](engine::GameObject& o) {
        if (o.Name() != name || !o.ActiveInHierarchy()) return true;
        if (!firstActive) firstActive = &o;
        // Walks from the object itself up to the root; one disabled canvas on the way hides it,
        // and the visit goes on to the next object.
        for (const engine::GameObject* at = &o; at; at = at->Parent())
            for (const engine::Canvas* canvas : at->GetComponents<engine::Canvas>())
                if (!canvas->Enabled()) return true;
        shown = &o;
        return false;
    });
    return shown ? shown : firstActive;
}

engine::GameObject* ROOT_Tutorial::TryGetCloseSceneObjectFromName(engine::GameObject* area, const std::string& name) {
    return area ? Extensions::FindObjectByName(*area, name) : nullptr;
}

void ROOT_Tutorial::FinishCurrentEvent() {
    // Unassigned first, so the trigger cannot fire again while the step is closing.
    if (_triggerEvent) _triggerEvent->UnassignEvent();
    CloseTutorial();
    InputManager* input = Reach<InputManager>();
    if (input) input->TutorialBlockActive(false);
    if (CheckForTutorialAction(BlockMovementAction) && input) {
        ROOT_TutorialManager* manager = Manager();
        // Must follow CloseTutorial, which sets the blocker to null: in the other order the dummy
        // object set here for "blockMovement" would be lost.
        input->SetTutorialBlocker(manager ? manager->DummyObject() : nullptr, {});
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTutorialEventFinished(this);
    // Cleared after the hub's listeners have run; until then HandleAction refuses to activate this
    // tutorial again.
    PreparedForActivation = false;
}

void ROOT_Tutorial::CloseTutorial() {
    RemoveAllTutorialBubbles();
    ROOT_TutorialManager* manager = Manager();
    if (manager) {
        if (engine::GameObject* spot = manager->SpotLight.Get()) spot->SetActive(false);
        manager->ResetSpotlights();
    }
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Popup* popup = ui ? ui->clickToContinueTutorialPopup.Get() : nullptr; popup && popup->IsOpen()) popup->Close();
    if (ROOT_ButtonBlocker* blocker = Blocker()) {
        if (blocker->blockerShown) {
            engine::Log::Info("buttonblocker hide " + _data.ID);
            blocker->Hide();
        }
        // Done even if the blocker is already hidden. When the step ends by a click on the
        // blocker, this removes the very listener that is running.
        if (engine::Button* button = blocker->Button()) DropButtonClick(button);
    }
    if (InputManager* input = Reach<InputManager>()) input->SetTutorialBlocker(static_cast<engine::GameObject*>(nullptr), {});
    // Mirrors Activate: the object handlers were attached only without "skipClick". The list
    // itself is kept until Refresh, ClearObjectsToSelect or the next highlighting empties it.
    if (!_data.ObjectsToSpotlight.empty() && !CheckForTutorialAction(SkipClickAction)) {
        for (auto& object : objectsToSelect)
            if (engine::GameObject* go = object.Get()) HandeSceneObjectActionClear(go);
    }
    if (ROOT_TimeManager* clock = Clock()) clock->TimeScaleTutorial(false);
    // Another tutorial may be current by now, and closing this one must not unset it.
    if (manager && manager->CurrentTutorial == this) manager->CurrentTutorial = nullptr;
}

void ROOT_Tutorial::UnsubscribeFromEvents() {
    if (_triggerEvent) _triggerEvent->UnassignEvent();
}

void ROOT_Tutorial::Refresh() {
    objectsToSelect.clear();
    seen = ProfileHasSeen(_data.ID);
    if (!seen && _triggerEvent) {
        // Unassigning before assigning keeps the trigger from being registered twice when it was
        // still armed.
        _triggerEvent->UnassignEvent();
        _triggerEvent->AssignEvent();
    }
    PreparedForActivation = false;
}

bool ROOT_Tutorial::CheckForTutorialAction(const std::string& action) const {
    return std::ranges::find(_data.Actions, action) != _data.Actions.end();
}

bool ROOT_Tutorial::IsObjectToSelectNull() const { return objectsToSelect.empty() || !objectsToSelect.back().Get(); }

bool ROOT_Tutorial::IsObjectToSelectActive() const {
    // The test for an empty list is needed because all_of is true for no elements.
    return !objectsToSelect.empty() && std::ranges::all_of(objectsToSelect, [](const auto& o) {
        const engine::GameObject* go = o.Get();
        return go && go->ActiveInHierarchy();
    });
}

void ROOT_Tutorial::KeepButtonClick(engine::Button* button, engine::Subscription subscription) {
    buttonClicks_.push_back(ButtonClick{engine::Weak<engine::Button>(button), subscription});
}

// Also purges entries whose button is destroyed, but these do not count for the result: if only
// such entries were removed, it returns false.
bool ROOT_Tutorial::DropButtonClick(engine::Button* button) {
    bool dropped = false;
    std::erase_if(buttonClicks_, [&](ButtonClick& click) {
        engine::Button* kept = click.button.Get();
        if (kept && kept != button) return false;
        if (kept) {
            kept->onClick.Remove(click.subscription);
            dropped = true;
        }
        return true;  // gone buttons are forgotten too
    });
    return dropped;
}

ROOT_TutorialManager* ROOT_Tutorial::Manager() { return Reach<ROOT_TutorialManager>(); }

}  // namespace Root
