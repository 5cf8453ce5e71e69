/*
 * Connects a timeline row to a minigame that the story host runs. Init keeps the parameters, and
 * Play hands the host a copy of them with a finish callback. When the timeline drives the
 * minigame, Play also starts it and OnUpdate passes on the frame time.
 */
#include "story/TimelineEventMINIGAME.h"

#include "core/Reach.h"
#include "engine/core/World.h"

namespace Root {

void TimelineEventMINIGAME::Init(engine::Component* mg, const std::vector<std::string>& actors, const std::string& animaName,
                                 const std::string& txt, bool closable, bool closeOnClickValue, bool updateFromTimeline,
                                 std::function<void()> onEventFinishAction) {
    _minigame.Reset(mg);
    minigameParameters = {};
    minigameParameters.te = this;
    minigameParameters.txt = txt;
    minigameParameters.actors = actors;
    minigameParameters.animaName = animaName;
    minigameParameters.closable = closable;
    closeOnClick = closeOnClickValue;
    _updateFromTimeline = updateFromTimeline;
    _onMinigameEventFinish = std::move(onEventFinishAction);
}

void TimelineEventMINIGAME::Play() {
    engine::Component* minigame = _minigame.Get();
    IStoryGameplay* host = Reach<IStoryGameplay>();
    if (!minigame || !host) return;
    // Works on a copy, so the stored parameters never hold the callback.
    IStoryGameplay::MinigameStart start = minigameParameters;
    start.closeOnClick = closeOnClick;
    // The minigame ends this event, however it ends.
    engine::Weak<TimelineEventMINIGAME> self(this);
    start.onFinish = [self] {
        // The weak handle covers a minigame that outlives the event, and the Finished check one
        // that ends after the event already has.
        if (TimelineEventMINIGAME* event = self.Get(); event && !event->Finished) event->Finish();
    };
    host->InitMinigame(*minigame, start);
    if (_updateFromTimeline) host->StartMinigame(*minigame);
}

void TimelineEventMINIGAME::OnUpdate() {
    if (!_updateFromTimeline) return;
    engine::Component* minigame = _minigame.Get();
    IStoryGameplay* host = Reach<IStoryGameplay>();
    if (minigame && host) host->UpdateMinigame(*minigame, GetWorld().GetTime().DeltaTime());
}

void TimelineEventMINIGAME::Skip() {
    // An event not yet started is tried first, so the host can receive the minigame before it is
    // told to skip it.
    if (!Started) TryPlaying();
    engine::Component* minigame = _minigame.Get();
    IStoryGameplay* host = Reach<IStoryGameplay>();
    if (minigame && host) host->SkipMinigame(*minigame);
    // Without a minigame to end it, the skip ends it.
    if (!Finished && (!minigame || !host)) Finish();
}

void TimelineEventMINIGAME::Finish() {
    // The action is moved out and the member cleared before the call, so it runs at most once: if
    // the action itself led back to Finish, the member would already be empty.
    if (auto action = std::move(_onMinigameEventFinish)) {
        _onMinigameEventFinish = nullptr;
        action();
    }
    TimelineEvent::Finish();
}

}  // namespace Root
