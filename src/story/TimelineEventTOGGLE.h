#pragma once
#include <deque>
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_Timeline;
class Togglable;

// "TOGGLE" and "SCENE": switches a togglable scene object (or a whole location scene, which
// is one) to its next state or through the row's states, or toggles attachments of a
// spawned actor named like it. Skipping applies the toggle in full.
class TimelineEventTOGGLE : public TimelineEvent {
public:
    // Keeps the name and a copy of the row's states.
    virtual void Init(const std::string& objectName, const std::deque<std::string>& states);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    const std::string& ObjectName() const { return _objectName; }
    const std::deque<std::string>& States() const { return _states; }
    Togglable* Target() const { return _togglable.Get(); }

    // The timeline whose rows made the event; it keeps the togglables changed.
    engine::Weak<ROOT_Timeline> timeline;

private:
    void ToggleTogglable();
    // The state offered to the spawned actor of the event's name as an attachment to toggle;
    // false when there is no such actor or it has no such attachment.
    bool OfferToActor(const std::string& state);

    std::string _objectName;
    std::deque<std::string> _states;
    engine::Weak<Togglable> _togglable;
};

}  // namespace Root
