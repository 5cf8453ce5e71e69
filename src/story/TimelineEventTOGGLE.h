#pragma once
#include <deque>
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {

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

private:
    void ToggleTogglable();

    std::string _objectName;
    std::deque<std::string> _states;
    engine::Weak<Togglable> _togglable;
};

}  // namespace Root
