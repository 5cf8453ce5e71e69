#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Timeline;

// What a story timeline needs of the level that plays it (the level launcher): the move to
// the next level sub-state, which timeline is current, the content and its spawned actors.
class ITimelineHost {
public:
    virtual ~ITimelineHost() = default;

    // The level sub-state machine moves on.
    virtual void OnTransition() = 0;
    // The timeline the level plays now; null when none.
    virtual ROOT_Timeline* CurrentTimeline() const = 0;
    // The content id being played ("Credits" while the credits play).
    virtual std::string CurrentContentID() const = 0;
    // Takes a spawned actor of that name out of the level's table: its object, or null when
    // the table holds none or its object is gone.
    virtual engine::GameObject* TakeSpawnedActor(const std::string& name) = 0;
    virtual void ClearAllActorsDictionary() = 0;

    // The host of the loaded scenes, kept until it is destroyed; null when none.
    static ITimelineHost* Current();
};

}  // namespace Root
