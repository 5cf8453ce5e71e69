/*
 * Sets up an input blocker, an arrow, a bubble and a time pause in Play, then leaves the event
 * open until Finish is called. Init parses the row's parameters and finds the speaker and any
 * separate arrow target; Play finds the hinted object and chooses what the blocker waits for. Both
 * ShowTutorial overloads end in the same setup. Finish runs CloseHint before the base class
 * finishes, and timePaused_ and the weak references tell it what there is to take down.
 */
#include "story/TimelineEventTUTORIALHINT.h"

#include "content/TimelineSheet.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/TimelineEventTUTORIAL.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

engine::GameObject* FindInLoadedScenes(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    return world && !name.empty() ? world->FindByName(name) : nullptr;
}

ROOT_TimeManager* TimeManager() {
    return Reach<ROOT_TimeManager>();
}

}  // namespace

void TimelineEventTUTORIALHINT::Init(const std::string& bubbleSpeakerName, const std::string& hintedObjectName,
                                     const std::string& text, const std::string& arg) {
    FUNCTIONS::ParamTable hinted = FUNCTIONS::GetTimelineParams(hintedObjectName, "name");
    _hintedObjectName = hinted["name"];
    // A "rot" value that does not parse leaves the arrow at its default rotation of 0.
    if (auto it = hinted.find("rot"); it != hinted.end()) {
        float degrees = 0;
        if (TimelineSheet::TryParseNumber(it->second, degrees)) _arrowRotation = degrees;
    }
    // The arrow's own target is looked up while the row is built, but the hinted object only in
    // Play, so the hinted object may appear in the world in between.
    if (auto it = hinted.find("apt"); it != hinted.end()) _arrowTargetObject.Reset(FindInLoadedScenes(it->second));
    isTutorialEvent = true;
    _hintText = ROOT_LangManager::Translate(text);
    _arg = FUNCTIONS::GetTimelineParams(arg, "arg");
    if (!bubbleSpeakerName.empty()) {
        FUNCTIONS::ParamTable speaker = FUNCTIONS::GetTimelineParams(bubbleSpeakerName, "name");
        speakerName_ = speaker["name"];
        noTip_ = speaker.count("dtp") != 0;
        _bubbleSpeaker.Reset(TimelineEventTUTORIAL::FindSpeaker(speakerName_));
    }
}

void TimelineEventTUTORIALHINT::Play() {
    Started = true;
    if (!_hintedObjectName.empty()) _hintedObject.Reset(FindInLoadedScenes(_hintedObjectName));
    // With "pointerOnly" the blocker gets no object, so any tap will do, yet _hintedObject is
    // still set and the arrow can point at it.
    if (_arg["arg"] == POINTERONLY_PARAMETER) {
        ShowTutorial(_hintText, nullptr, noTip_);
    } else {
        ROOT_DebugManager::Log("default");
        ShowTutorial(_hintText, _hintedObject.Get(), noTip_);
    }
}

void TimelineEventTUTORIALHINT::ShowTutorial(const std::string& text, engine::GameObject* clickableObject, bool noTip) {
    ShowTutorial(text, _bubbleSpeaker.Get(), clickableObject, noTip);
}

void TimelineEventTUTORIALHINT::ShowTutorial(const std::string& text, BubbleSpeaker* speaker, engine::GameObject* clickableObject,
                                             bool noTip) {
    // The blocker is set before anything is shown, and this event is registered with it so that
    // CloseHint can later recognise the blocker as its own.
    if (InputManager* input = Reach<InputManager>()) input->SetTutorialBlocker(this, clickableObject);
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* clickToContinue = ui ? ui->clickToContinueTutorialPopup.Get() : nullptr;
    // The click-to-continue popup is wanted only when no particular object has to be tapped.
    if (!clickableObject && clickToContinue) clickToContinue->Open();

    // An "apt" object takes the arrow away from the hinted object; if it was not found or has
    // since gone, the hinted object is used. With neither, no arrow is made.
    engine::GameObject* target = _arrowTargetObject.Get() ? _arrowTargetObject.Get() : _hintedObject.Get();
    const ROOT_HintManager* hints = Reach<ROOT_HintManager>();
    if (target && hints && !hints->hintPointerPrefab.empty()) {
        if (engine::GameObject* pointer = engine::SceneLoader::InstantiateTemplate(GetWorld(), hints->hintPointerPrefab)) {
            const engine::Vec3 at = target->GetTransform().Position();
            // Only x and y come from the target: one at (3, 2, 5) puts the arrow at (3, 2, -9),
            // whatever the target's own depth. The position is read once, so the arrow does not
            // follow a moving target.
            pointer->GetTransform().SetPosition({at.x, at.y, POINTER_DEPTH});
            pointer->GetTransform().SetRotation(_arrowRotation);
            pointer->SetActive(true);
            _arrowObject.Reset(pointer);
        }
    }
    // An empty text gives neither bubble nor pause, while the blocker and arrow stay in force.
    if (!text.empty()) {
        ShowBubble(text, speaker, noTip);
        if (ROOT_TimeManager* time = TimeManager()) {
            time->TimeScaleTutorial(true);
            // Set only when a time manager took the pause, so that CloseHint does not lift one
            // made elsewhere.
            timePaused_ = true;
        }
    }
}

void TimelineEventTUTORIALHINT::Finish() {
    // A repeated call must not run CloseHint again, since another hint may have set its own pause
    // or blocker by then.
    if (Finished) return;
    CloseHint();
    TimelineEvent::Finish();
}

// Also available to derived hints without finishing the event. The pause flag and references are
// cleared as they are used, so a second call finds no pause, bubble or arrow left to remove.
void TimelineEventTUTORIALHINT::CloseHint() {
    // Only the pause this hint made is lifted.
    if (timePaused_) {
        if (ROOT_TimeManager* time = TimeManager()) time->TimeScaleTutorial(false);
        timePaused_ = false;
    }
    HideBubble();
    if (engine::GameObject* pointer = _arrowObject.Get()) GetWorld().Destroy(pointer);
    _arrowObject.Reset();
    InputManager* input = Reach<InputManager>();
    // Nothing in this class fills these two; a derived hint does. One that is still alive is
    // enough to put the pair back, and the other may then be passed as null.
    if (_prevBlockerTE || _prevBlockerGO) {
        if (input) input->SetTutorialBlocker(_prevBlockerTE.Get(), _prevBlockerGO.Get());
        _prevBlockerTE.Reset();
        _prevBlockerGO.Reset();
    } else if (input) {
        // A hint ended without its tap (finished at once, skipped) must not keep holding input.
        TimelineEvent* waiting = nullptr;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(waiting, object);
        // The blocker is cleared only if it still belongs to this event; one set since then by
        // another event stays.
        if (waiting == this) input->SetTutorialBlocker(static_cast<TimelineEvent*>(nullptr), nullptr);
    }
}

void TimelineEventTUTORIALHINT::ShowBubble(const std::string& text, BubbleSpeaker* speaker, bool noTip) {
    // Without the UI's tutorial canvas the story canvas asks.
    BubbleCanvas* canvas = BubbleCanvas::Tutorial() ? BubbleCanvas::Tutorial() : BubbleCanvas::Main();
    // Without any canvas there is no bubble, and the popup keeps its position.
    if (!canvas) return;
    _bubble.Reset(canvas->ShowTutorialBubble(speaker, text,
                                             noTip ? Bubble::BubbleType::SimpleNoTip : Bubble::BubbleType::Simple, nullptr));
    // The tap that ends the hint lands where the bubble is.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Popup* popup = ui ? ui->clickToContinueTutorialPopup.Get() : nullptr)
        if (Bubble* bubble = _bubble.Get()) popup->GetTransform().SetPosition(bubble->GetTransform().Position());
}

// Dropping the reference after hiding keeps a later call from hiding the same bubble twice.
void TimelineEventTUTORIALHINT::HideBubble() {
    if (Bubble* bubble = _bubble.Get()) bubble->Hide();
    _bubble.Reset();
}

}  // namespace Root
