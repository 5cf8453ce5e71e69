/*
 * Resolves a name to a togglable in the level, then applies the row's states to it in one go.
 * TryPrepareForPlay stores the match in _togglable, and Play reads it back through
 * ToggleTogglable, so preparation has to come first. Each togglable touched is noted with the
 * owning timeline and the level launcher before its state changes.
 */
#include "story/TimelineEventTOGGLE.h"

#include <algorithm>

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/Togglable.h"

namespace Root {

namespace {

// The level's togglable of that name: listed tells whether an object of that name was found
// at all, the result whether it is a togglable.
Togglable* LevelTogglable(engine::World& world, const std::string& name, bool& listed) {
    listed = false;
    // The first object with a matching name wins; later ones of the same name are not looked at.
    for (Togglable* togglable : world.FindObjectsOfType<Togglable>(true)) {
        if (togglable->GetGameObject().Name() != name) continue;
        listed = true;
        return togglable;
    }
    return nullptr;
}

bool IsSpawnedActor(const ROOT_Timeline* timeline, const std::string& name) {
    if (!timeline) return false;
    const auto& spawned = timeline->SpawnedActors;
    return std::find(spawned.begin(), spawned.end(), name) != spawned.end();
}

}  // namespace

void TimelineEventTOGGLE::Init(const std::string& objectName, const std::deque<std::string>& states) {
    _objectName = objectName;
    _states = states;
}

bool TimelineEventTOGGLE::TryPrepareForPlay() {
    bool listed = false;
    Togglable* found = LevelTogglable(GetWorld(), _objectName, listed);
    if (listed) {
        if (!found) {
            ROOT_DebugManager::LogTimelineWarning("Object is not togglable!", _objectName, this);
            return false;
        }
        _togglable.Reset(found);
        return true;
    }
    // A spawned actor is accepted without a togglable, so _togglable gets no target here and
    // ToggleTogglable may have nothing to switch.
    if (IsSpawnedActor(timeline.Get(), _objectName)) return true;
    ROOT_DebugManager::LogTimelineWarning("Togglable not found!", _objectName, this);
    return false;
}

void TimelineEventTOGGLE::Play() {
    bool lastOffered = false;
    for (const std::string& state : _states) lastOffered = OfferToActor(state);
    // OfferToActor answers false for each state, so the togglable is switched whether or not the
    // row has states.
    if (_states.empty() || !lastOffered) ToggleTogglable();
    if (ROOT_CameraManager* camera = Reach<ROOT_CameraManager>()) camera->ApplyNewLocalConfig(false);
    Finish();
}

// Names the base version because this class's own Skip goes through TryPlaying again.
void TimelineEventTOGGLE::NotPlay() { TimelineEvent::Skip(); }

void TimelineEventTOGGLE::Skip() { TryPlaying(); }

bool TimelineEventTOGGLE::OfferToActor(const std::string&) {
    // Attachments belong to the actors' animation, which is not in the game yet.
    return false;
}

void TimelineEventTOGGLE::ToggleTogglable() {
    Togglable* togglable = _togglable.Get();
    if (!togglable) return;
    if (ROOT_Timeline* owner = timeline.Get()) {
        auto& used = owner->usedTogglables;
        // The timeline's list holds each togglable once, however many of its events switch it.
        if (std::none_of(used.begin(), used.end(), [&](const auto& t) { return t.Get() == togglable; }))
            used.emplace_back(togglable);
    }
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->AddUsedTogglable(togglable);
    // No states means a single Toggle with an empty string; states "a" and "b" mean two calls in
    // that order, so "b" is applied last.
    if (_states.empty()) {
        togglable->Toggle("");
        return;
    }
    for (const std::string& state : _states) togglable->Toggle(state);
}

}  // namespace Root
