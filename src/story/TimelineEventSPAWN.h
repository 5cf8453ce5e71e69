#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_PathTarget;

// "SPAWN": brings actors onto the stage at grid places or path targets, made from their
// templates (or taken from the scene when one of that name stands there). A row naming several
// actors makes one event that spawns every one of them.
class TimelineEventSPAWN : public TimelineEvent {
public:
    struct Entry {
        std::string actor;
        std::string initAnimation;
        engine::Vec3 position;
        engine::Weak<ROOT_PathTarget> pathTarget;
        bool onPathTarget = false;
    };

    void Init(const std::string& actorName, float x, float y, float z, const std::string& animationName);
    void Init(const std::string& actorName, ROOT_PathTarget* pathTarget, const std::string& animationName);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}
    void Skip() override;

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    // Once per event: every entry whose actor has a template or stands in the scene.
    void Spawn();
    void SpawnOne(const Entry& entry);

    std::vector<Entry> _entries;
    std::vector<char> _ready;  // per entry: prepared
    bool _done = false;
};

}  // namespace Root
