/*
 * Finds the master object by name, keeps it weakly, and attaches each named object to its
 * movement. TryPrepareForPlay must find the master before Play calls Apply; the event then
 * finishes at once, as nothing here takes time.
 */
#include "story/TimelineEventATTACH.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/ActorPlaces.h"

namespace Root {

void TimelineEventATTACH::Init(const std::string& master, std::vector<std::string> slaves) {
    _masterName = master;
    _slaveNames = std::move(slaves);
}

bool TimelineEventATTACH::FindMaster() {
    engine::GameObject* object = _masterName.empty() ? nullptr : GetWorld().FindByName(_masterName);
    if (!object) {
        ROOT_DebugManager::PromptWarning("Could not find Game Object: " + _masterName);
        return false;
    }
    if (!ActorPlaces::Movement(*object)) {
        ROOT_DebugManager::PromptWarning("Could not find Movement Component in: " + _masterName);
        return false;
    }
    _master.Reset(object);
    return true;
}

bool TimelineEventATTACH::TryPrepareForPlay() {
    if (FindMaster()) return true;
    // An event whose master can't be used is finished here, not left waiting.
    Finish();
    return false;
}

void TimelineEventATTACH::Apply(bool attach) {
    engine::GameObject* master = _master.Get();
    // Checked again because the weak reference may have emptied since preparation.
    if (!master || !ActorPlaces::Movement(*master)) {
        Finish();
        return;
    }
    for (const std::string& name : _slaveNames) {
        engine::GameObject* object = GetWorld().FindByName(name);
        if (!object) {
            ROOT_DebugManager::PromptWarning("Could not find Game Object: " + name);
            continue;
        }
        ActorPlaces::Attach(*master, *object, attach);
    }
    Finish();
}

void TimelineEventATTACH::Play() { Apply(true); }

void TimelineEventATTACH::Skip() {
    // An unfinished event still goes through TryPlaying before the base skip.
    if (!Finished) TryPlaying();
    TimelineEvent::Skip();
}

}  // namespace Root
