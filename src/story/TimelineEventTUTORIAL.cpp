/*
 * Asks the tutorial question in a bubble and turns the answer into the level manager's flag and,
 * for a no, into skipped rows. Init reads the row and finds the speaker, Play shows the bubble and
 * leaves the event open, and a button callback calls Finish with the answer. That overload stores
 * the flag and passes on to the plain Finish, which reads the flag back to decide about skipping.
 */
#include "story/TimelineEventTUTORIAL.h"

#include "content/SheetReader.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

// Null when no mechanic is connected, when it has no model, or when the model's level manager is
// gone; callers must test the result.
Mechanics::ILevelManager* CurrentLevelManager() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->LevelManager.Get() : nullptr;
}

}  // namespace

void TimelineEventTUTORIAL::Init(const std::string& text, ROOT_Timeline* t, const std::string& linesToSkip,
                                 const std::string& bubbleSpeakerName) {
    timeline.Reset(t);
    // Text that is not a number gives 0 rows to skip.
    if (!SheetReader::TryParseInt(linesToSkip, skipLines)) skipLines = 0;
    // Without a speaker parameter the name, tip flag and speaker keep their defaults. With one,
    // the speaker is looked up now, so its object has to be in the world when the row is built.
    if (!bubbleSpeakerName.empty()) {
        FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(bubbleSpeakerName, "name");
        speakerName_ = params["name"];
        noTip_ = params.count("dtp") != 0;
        _bubbleSpeaker.Reset(FindSpeaker(speakerName_));
    }
    _text = ROOT_LangManager::Translate(text);
}

bool TimelineEventTUTORIAL::TryPrepareForPlay() {
    const ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    return !(debug && debug->autoplay);
}

void TimelineEventTUTORIAL::Play() {
    Started = true;
    // Without the UI's tutorial canvas the story canvas asks.
    BubbleCanvas* canvas = BubbleCanvas::Tutorial() ? BubbleCanvas::Tutorial() : BubbleCanvas::Main();
    if (!canvas) {
        // Nobody can answer a question that cannot be asked: the tutorial is not shown.
        Finish(false);
        return;
    }
    // The bubble's callbacks can outlive this event, so they hold a weak reference and do nothing
    // once it is gone.
    engine::Weak<TimelineEventTUTORIAL> self(this);
    const Bubble::BubbleType type = noTip_ ? Bubble::BubbleType::TutorialQuestionNoTip : Bubble::BubbleType::TutorialQuestion;
    _bubble.Reset(canvas->ShowTutorialQuestion(
        QuestionText(),
        [self] {
            if (TimelineEventTUTORIAL* event = self.Get()) event->Finish(true);
        },
        [self] {
            if (TimelineEventTUTORIAL* event = self.Get()) event->Finish(false);
        },
        _bubbleSpeaker.Get(), type));
}

BubbleSpeaker* TimelineEventTUTORIAL::FindSpeaker(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* object = world && !name.empty() ? world->FindByName(name) : nullptr;
    return object ? object->GetComponent<BubbleSpeaker>() : nullptr;
}

std::string TimelineEventTUTORIAL::QuestionText() const {
    // The row's text was translated when the row was built; a second lookup of a translation
    // would show it as a missing key.
    return _text.empty() ? ROOT_LangManager::Translate(DEFAULT_QUESTION_KEY) : _text;
}

void TimelineEventTUTORIAL::Finish(bool value) {
    // Only the first answer counts: after finishing, a late callback can no longer change the
    // flag.
    if (Finished) return;
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->SetShowTutorial(value);
    Finish();
}

// A direct call, without an answer, goes by the flag as it stands. The bubble is taken down first,
// and the rows are skipped before the base class finishes the event.
void TimelineEventTUTORIAL::Finish() {
    if (Finished) return;
    HideBubble();
    Mechanics::ILevelManager* levelManager = CurrentLevelManager();
    // No level manager counts as a no. With skipLines at 3 and the flag false, the timeline gets
    // TutorialSkip(3); with the flag true it gets no such call.
    if (!levelManager || !levelManager->ShowTutorial())
        if (ROOT_Timeline* owner = timeline.Get()) owner->TutorialSkip(skipLines);
    TimelineEvent::Finish();
}

// Finishes through the base class directly, so neither the flag nor the timeline's rows are
// touched.
void TimelineEventTUTORIAL::PlayEmpty() {
    Started = true;
    HideBubble();
    TimelineEvent::Finish();
}

void TimelineEventTUTORIAL::HideBubble() {
    if (Bubble* bubble = _bubble.Get()) bubble->Hide();
    _bubble.Reset();
}

}  // namespace Root
