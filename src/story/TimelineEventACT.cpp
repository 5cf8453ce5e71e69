/*
 * Drives one actor through a timeline row: it walks leg by leg, plays the emotes on arrival, then
 * may show a bubble. TryPrepareForPlay resolves the actor into weak references, Play starts Move,
 * and MoveNext consumes _places until it calls Arrive, which sets _animationsStarted. From there
 * OnUpdate runs the timer, opens the bubble and decides when to finish. Skip bypasses these steps
 * and puts the actor straight into its final state.
 */
#include "story/TimelineEventACT.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/Actor.h"
#include "story/ActorPlaces.h"
#include "story/ActorSpeech.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

// An empty name returns before _hasData is set, so on a fresh event TryPrepareForPlay refuses to
// play.
void TimelineEventACT::Init(const std::string& actorName, std::vector<ActTarget>&& places, const std::string& text,
                            std::vector<std::string>&& emotes, float duration, std::vector<std::string>&& movementAnimations,
                            const std::string& globalMovementAnimation, const std::string& textModifier) {
    if (actorName.empty()) {
        ROOT_DebugManager::LogTimelineError("Actor name for ACT event cannot be empty", "", this);
        return;
    }
    _hasData = true;
    _actorName = actorName;
    _places = std::move(places);
    _text = text;
    _emotes = std::move(emotes);
    _duration = duration;
    _movementAnimations = std::move(movementAnimations);
    _globalMovementAnimation = globalMovementAnimation;
    _textModifier = textModifier;
    // Recorded now because MoveNext empties _places as it walks; Skip later needs to know whether
    // the row had any places at all.
    _stayAtPosition = _places.empty();
    _hasText = !_text.empty();
    _textParams = FUNCTIONS::GetTimelineParams(_textModifier, "");
    _hasVisuals = _textParams.count(CONSTANTS::SPEECH_VISUALS_ID) > 0;
    _autoCloseBubble = _textParams.count(CONSTANTS::AUTOCLOSE_BUBBLE_ID) > 0;
}

// Splits at '@' and keeps a piece that holds exactly one colon: "a:1@b:2" gives a=1 and b=2, while
// "a" and "a:1:2" are dropped. A repeated key keeps its last value.
FUNCTIONS::ParamTable TimelineEventACT::GetTextParams(const std::string& textModifier) {
    FUNCTIONS::ParamTable table;
    size_t start = 0;
    while (start <= textModifier.size()) {
        const size_t end = std::min(textModifier.find('@', start), textModifier.size());
        const std::string piece = textModifier.substr(start, end - start);
        const size_t colon = piece.find(':');
        if (colon != std::string::npos && piece.find(':', colon + 1) == std::string::npos)
            table[piece.substr(0, colon)] = piece.substr(colon + 1);
        start = end + 1;
    }
    return table;
}

bool TimelineEventACT::ResolveActor(bool forgetWithoutComponent) {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool listed = false;
    engine::GameObject* object = launcher ? launcher->SpawnedActor(_actorName, listed) : nullptr;
    // Two separate failures: a name the launcher doesn't list, and a listed name whose object is
    // null. With no launcher, listed stays false, so the first is reported.
    if (!listed) {
        ROOT_DebugManager::LogTimelineError("Actor not spawned", _actorName, this);
        return false;
    }
    if (!object) {
        ROOT_DebugManager::LogTimelineError("Actor is not in the scene", _actorName, this);
        return false;
    }
    _actorObject.Reset(object);
    _actor.Reset(object->GetComponent<Actor>());
    if (!_actor) {
        ROOT_DebugManager::LogTimelineError("Actor hasn't actor component", _actorName, this);
        if (forgetWithoutComponent) _actorObject.Reset();
        return false;
    }
    return true;
}

bool TimelineEventACT::TryPrepareForPlay() { return _hasData && ResolveActor(true); }

void TimelineEventACT::Play() {
    engine::GameObject* object = _actorObject.Get();
    if (!object || !_actor) {
        Finish();
        return;
    }
    _actor->missingAnimation.clear();
    _timer = 0;
    _animationsStarted = _animationsFinished = false;
    Move(object, _places, [this] { Arrive(); });
}

void TimelineEventACT::Move(engine::GameObject* actorSceneObject, std::vector<ActTarget> places, std::function<void()> onArrived) {
    _actorObject.Reset(actorSceneObject);
    _places = std::move(places);
    _onArrived = std::move(onArrived);
    MoveNext();
}

// Starts one leg and returns; the movement's callback calls it again for the next. Legs that need
// no walking recurse directly, and an empty list ends the walk through _onArrived.
void TimelineEventACT::MoveNext() {
    engine::GameObject* object = _actorObject.Get();
    if (!object) return;
    _moving = _walking = false;
    if (_places.empty()) {
        if (_onArrived) _onArrived();
        return;
    }
    _currentActTarget = _places.front();
    _places.erase(_places.begin());
    if (!_globalMovementAnimation.empty()) {
        _currentMovementAnimation = _globalMovementAnimation;
    } else if (!_movementAnimations.empty()) {
        // One animation is used up per leg, and the last one stays when the list runs out: three
        // places with {"run", "walk"} give run, walk, walk.
        _currentMovementAnimation = _movementAnimations.front();
        _movementAnimations.erase(_movementAnimations.begin());
    }
    _currentTargetPosition = ActorPlaces::GridToWorld(_currentActTarget.position);
    // The callback is handed to the movement and may outlive the event, so it holds a weak
    // reference.
    engine::Weak<TimelineEventACT> self(this);
    auto next = [self] {
        if (TimelineEventACT* event = self.Get()) event->MoveNext();
    };
    if (ROOT_PathTarget* target = _currentActTarget.pathTarget.Get()) {
        // A walker standing on the graph walks there; one off the graph is put on the target's node.
        if (ActorPlaces::WalkTo(*object, *target, next, _currentMovementAnimation)) {
            _walking = true;
            return;
        }
        ActorPlaces::PutOnNode(*object, target);
        _currentTargetPosition = ActorPlaces::NodePosition(*target);
    } else {
        ActorPlaces::PutOnNode(*object, nullptr);
    }
    // Already there: this leg is walked; the next place (if any) follows.
    if (object->GetTransform().Position() == _currentTargetPosition) {
        MoveNext();
        return;
    }
    ActorPlaces::StopMoving(*object);
    if (!ActorPlaces::GoTo(*object, _currentTargetPosition, next, _currentMovementAnimation)) {
        // Nothing could walk it there: put it there, so the scene goes on.
        ROOT_DebugManager::LogTimelineWarning("Actor has no movement component and is placed at once", _actorName, this);
        object->GetTransform().SetPosition(_currentTargetPosition);
        MoveNext();
        return;
    }
    _moving = true;
}

void TimelineEventACT::Arrive() {
    Actor* actor = _actor.Get();
    if (!actor) {
        Finish();
        return;
    }
    ActorPlaces::SitIfSeat(*actor, _currentActTarget.pathTarget.Get());
    if (_emotes.empty()) actor->Idle();
    else actor->PlaySequence({_emotes.begin(), _emotes.end()}, _emotesDuration, !_hasText);
    // Must follow PlaySequence, which is handed _emotesDuration. A negative duration takes that
    // value: -1 with an _emotesDuration of 2 becomes 2; with 0 and no text the event finishes at
    // once.
    if (_duration < 0) _duration = _emotesDuration;
    _animationsStarted = true;
    if (_duration <= 0 && !_hasText) Finish();
}

void TimelineEventACT::ShowBubble() {
    Actor* actor = _actor.Get();
    if (!actor) return;
    ActorSpeech::Options options;
    auto param = [this](const std::string& key) {
        auto it = _textParams.find(key);
        return it == _textParams.end() ? std::string() : it->second;
    };
    options.bubbleType = param(CONSTANTS::BUBBLE_ID);
    options.tipType = param(CONSTANTS::BUBBLE_TIP_ID);
    const std::string dir = param(CONSTANTS::DIRECTION_ID);
    // W and N in either case set the flips: "NW" flips both ways, "SE" neither, and a missing
    // parameter gives an empty string and no flip.
    options.flipH = dir.find_first_of("Ww") != std::string::npos;
    options.flipV = dir.find_first_of("Nn") != std::string::npos;
    if (_hasVisuals) options.picture = actor->GetSpeechVisualsSprite(param(CONSTANTS::SPEECH_VISUALS_ID));
    else if (_hasText) options.textKey = _text;
    else return;
    _bubble = ActorSpeech::ShowStoryBubble(*actor, options);
}

void TimelineEventACT::OnUpdate() {
    // The walk goes on here, so it moves also where no mechanic steps the actors.
    if (engine::GameObject* object = _actorObject.Get(); object && (_moving || _walking)) ActorPlaces::Step(*object);
    // Nothing is timed until Arrive has run, so the duration counts from arrival and leaves out
    // the walk.
    if (!Started || !_animationsStarted || Finished) return;
    if (!_animationsFinished && _timer >= _emotesDuration) {
        ShowBubble();
        _animationsFinished = true;
    }
    // Read after showing: the bubble just shown is open, so it cannot count as dismissed in its own frame.
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const bool storyBubbleOpen = launcher && launcher->StoryBubbleShown();
    // Text without auto-close ignores the duration and waits for the bubble to be dismissed.
    // Otherwise the duration ends the event: with _emotesDuration 1 and _duration 3 the bubble
    // opens once the timer reaches 1 and is hidden at 3, and a text bubble dismissed in between
    // ends it sooner.
    if (_hasText && !_autoCloseBubble) {
        if (_animationsFinished && !storyBubbleOpen) Finish();
    } else if (_timer >= _duration) {
        ActorSpeech::Hide(_bubble);
        if (launcher) {
            // Other bubbles may still be open after this one is hidden, so the launcher's mark is
            // cleared only when none is left.
            if (ActorSpeech::StoryBubblesShown()) launcher->MarkStoryBubbleShown();
            else launcher->ClearStoryBubble();
        }
        Finish();
        return;
    } else if (_hasText && _animationsFinished && !storyBubbleOpen) {
        Finish();
        return;
    }
    // Advanced last, so the first check after arrival sees the timer at 0 and a zero
    // _emotesDuration shows the bubble at once.
    _timer += GetWorld().GetTime().DeltaTime();
}

void TimelineEventACT::PlaceAtLastTarget() {
    engine::GameObject* object = _actorObject.Get();
    if (!object) return;
    // The last place is the goal whatever leg is under way: with B and C still listed, C is taken.
    // An empty list means the current target already is the last one.
    if (!_places.empty()) {
        _currentActTarget = _places.back();
        _places.clear();
    }
    engine::Vec3 position;
    if (const ROOT_PathTarget* target = _currentActTarget.pathTarget.Get()) {
        ActorPlaces::PutOnNode(*object, target);
        position = ActorPlaces::NodePosition(*target);
    } else {
        ActorPlaces::PutOnNode(*object, nullptr);
        position = ActorPlaces::GridToWorld(_currentActTarget.position);
    }
    ActorPlaces::StopMoving(*object);
    object->GetTransform().SetPosition(position);
}

// Looks the actor up again instead of relying on TryPrepareForPlay having run.
void TimelineEventACT::Skip() {
    Started = true;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool listed = false;
    engine::GameObject* object = launcher ? launcher->SpawnedActor(_actorName, listed) : nullptr;
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!object) ROOT_DebugManager::LogTimelineError("Actor is not in the scene", _actorName, this);
    else if (!actor) ROOT_DebugManager::LogTimelineError("Actor hasn't actor component", _actorName, this);
    if (!actor) {
        // A skip always ends the event, or the block it holds could never be skipped past.
        TimelineEvent::Skip();
        return;
    }
    _actorObject.Reset(object);
    _actor.Reset(actor);
    // Without places _currentActTarget was never set, and its default position would pull the
    // actor away from where it stands.
    if (!_stayAtPosition) PlaceAtLastTarget();
    actor->PlayAnimation(_emotes.empty() ? std::string("ambient") : _emotes.front(), true);
    ActorPlaces::SitIfSeat(*actor, _currentActTarget.pathTarget.Get());
    TimelineEvent::Skip();
}

}  // namespace Root
