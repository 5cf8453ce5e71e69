#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Root {

// Base of every story-script event; mechanics add their own keywords by subclassing. One
// event per script row, a component on its timeline's object. Kinds end their work by
// calling Finish.
class TimelineEvent : public engine::Component {
public:
    using ConditionDelegate = std::function<bool()>;

    bool Finished = false;
    bool Started = false;
    ConditionDelegate ConditionToPlay;
    float delay = 0;  // seconds after the previous start in the same block
    bool isTutorialEvent = false;
    int sourceRow = 0;  // row index in the timeline's working copy

    virtual bool Skipable() const { return !Finished; }
    // Resolves what the row names; false when the event cannot play.
    virtual bool TryPrepareForPlay() = 0;
    virtual void Play() = 0;
    // Called instead of Play when preparation failed.
    virtual void NotPlay() = 0;
    virtual void PlayEmpty();
    virtual void Skip();
    // Every frame while the timeline runs, whatever the event's state.
    virtual void OnUpdate() {}
    virtual void Finish() { Finished = true; }

    // Starts (or starts over) the event. One that cannot prepare itself is reported and
    // finished, so its block goes on instead of waiting for a skip that may never come.
    void TryPlaying();
    // Ends the event from outside.
    void ForceFinish();
};

}  // namespace Root
