/*
 * Turns the place text of a story row into a world position. TeleportPosition first looks for a
 * path target with that name; failing that, it picks a grid through FindGridForPlace, parses the
 * place as a cell and converts it with ToWorld. Failures are reported to the debug manager and
 * come back as null or nullopt, so callers must check.
 */
#include "story/StoryGrid.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

void StoryGrid::Start() { _debugMode = Reach<Switches>().DebugMode(); }

// Only x and y go through the transform; z is an offset from the grid's own depth, so a grid at z
// 2 and a location z of -1 give 1.
engine::Vec3 StoryGrid::ToWorld(engine::Vec3 location) const {
    const engine::Vec2 p = GetTransform().TransformPoint({location.x, location.y});
    return {p.x, p.y, GetTransform().Position().z + location.z};
}

StoryGrid* StoryGrid::FindGridForPlace(const std::string& place, const std::string& currentSheetActiveScene) {
    engine::World* world = engine::World::CurrentOrNull();
    const std::vector<StoryGrid*> grids = world ? world->FindObjectsOfType<StoryGrid>(true) : std::vector<StoryGrid*>{};
    if (grids.empty()) {
        ROOT_DebugManager::LogTimelineError("there is no locations! We can't find any grid for given place!", place);
        return nullptr;
    }
    if (!currentSheetActiveScene.empty()) {
        // A lone grid is taken without checking its scene name or whether it is active.
        if (grids.size() == 1) return grids.front();
        for (StoryGrid* grid : grids)
            if (const engine::Scene* scene = grid->GetGameObject().GetScene(); scene && scene->Name() == currentSheetActiveScene)
                return grid;
        ROOT_DebugManager::LogTimelineError("there is no active locations! You need to add SCENE events!", place);
        return nullptr;
    }
    StoryGrid* active = nullptr;
    int activeCount = 0;
    for (StoryGrid* grid : grids)
        if (grid->GetGameObject().ActiveInHierarchy() && grid->Enabled()) {
            // Counting goes on past the first match, so that two active grids are refused instead
            // of one being picked silently.
            if (!active) active = grid;
            ++activeCount;
        }
    if (activeCount == 0) {
        ROOT_DebugManager::LogTimelineError("there is no active locations! You need to add SCENE events!", place);
        return nullptr;
    }
    if (activeCount > 1) {
        ROOT_DebugManager::LogTimelineError("you have multiple scenes active! Only one scene can be active!", "");
        return nullptr;
    }
    return active;
}

std::optional<engine::Vec3> StoryGrid::TeleportPosition(const std::string& place, const std::string& currentSheetActiveScene,
                                                        ROOT_PathTarget*& target) {
    target = nullptr;
    if (engine::World* world = engine::World::CurrentOrNull()) {
        for (ROOT_PathTarget* pt : world->FindObjectsOfType<ROOT_PathTarget>())
            if (!place.empty() && pt->GetGameObject().Name() == place) {
                // A target's name wins over a cell of the same name, and no grid is needed.
                target = pt;
                return pt->StandPosition();
            }
    }
    StoryGrid* grid = FindGridForPlace(place, currentSheetActiveScene);
    engine::Vec3 location;
    const bool readable = TimelineSheet::TryParseLocation(place, location);
    if (!readable) {
        ROOT_DebugManager::LogTimelineError("bad/unknown place", place);
        return std::nullopt;
    }
    if (!grid) return std::nullopt;
    return grid->ToWorld(location);
}

}  // namespace Root
