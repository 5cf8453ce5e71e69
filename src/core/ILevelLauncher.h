#pragma once
#include <string>
#include <vector>

#include "core/LevelSession.h"
#include "engine/core/Routine.h"
#include "core/Reach.h"

namespace engine {
class Component;
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace Root {

class Actor;
class ROOT_PathTarget;
class ROOT_Timeline;
class ROOT_TimelineData;
class StoryLevelSheetData;

// The level launcher (boot's ROOT_LevelLauncher) as the subsystems below the start-up
// reach it: the mechanics' HUDs and the story's timelines end parts of a level through it.
class ILevelLauncher {
public:
    virtual ~ILevelLauncher() = default;

    virtual const std::string& LevelID() const = 0;
    virtual const std::string& ContentID() const = 0;
    virtual bool IsDuringLevel() const = 0;
    virtual bool IsPlayingGameplay() const = 0;
    virtual bool CutsceneStandalone() const = 0;
    virtual bool HasGameplayStarted() const = 0;
    virtual bool IsGameplayActive() const = 0;
    // The skip switch of the current timeline's kind; false without a timeline.
    virtual bool SkippingTimeline() const = 0;
    // Story's ROOT_Timeline::Playing() gives the playing class.
    virtual ROOT_TimelineData* PlayingTimeline() const = 0;
    // The navigation bar may play the score animation of the level just played.
    virtual bool ScoreAnimationAllowed() const { return false; }
    // A story bubble waits for a press; the press that hides it goes nowhere else.
    virtual bool StoryBubbleShown() const { return false; }
    virtual void ClearStoryBubble() {}
    virtual void MarkStoryBubbleShown() {}
    // The level's togglable (a story Togglable) of that object name; listed tells whether the
    // name was registered, also when its object is gone since.
    virtual engine::Component* FindTogglable(const std::string& /*name*/, bool& listed) const {
        listed = false;
        return nullptr;
    }

    // A script toggled it (a story Togglable); listed once, to be reset with the level.
    virtual void AddUsedTogglable(engine::Component* togglable) { (void)togglable; }

    // --- The story's actors, by name (the spawning and acting script events) ---
    // listed: the name is in the table of spawned actors (its object may be gone since).
    virtual engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const {
        (void)name;
        listed = false;
        return nullptr;
    }
    // Enters or replaces the name's object; a null object removes the name.
    virtual void SetSpawnedActor(const std::string& name, engine::GameObject* object) {
        (void)name;
        (void)object;
    }
    // The loaded template of the actor (named by the part of its name before the first "_");
    // a missing template, or one without an actor, is logged as an error.
    virtual const engine::ObjectTemplate* GetActorPrefab(const std::string& actorName) const {
        (void)actorName;
        return nullptr;
    }
    // A template is held for the actor's name; the launcher asks without logging.
    virtual bool IsActorPrefab(const std::string& actorName) const { return GetActorPrefab(actorName) != nullptr; }
    // The active registered path target of that object name; none when none.
    virtual ROOT_PathTarget* FindActivePathTarget(const std::string& name) const {
        (void)name;
        return nullptr;
    }
    // The registered path target of that object name, active or not; none when none.
    virtual ROOT_PathTarget* FindPathTarget(const std::string& name) const {
        (void)name;
        return nullptr;
    }
    // Warns at the end of the frame when another live actor has the same object name.
    virtual void ValidateActorName(Actor& actor) { (void)actor; }
    // The live registered actors; a mechanic's gameplay ticks, pauses and resumes them.
    virtual std::vector<Actor*> GetActorsList() const { return {}; }

    // --- The switches the world map, the story journal and the scene preview set before a
    // level plays: which parts are skipped, and whether one cutscene plays alone ---
    using Skips = LevelSkips;
    virtual Skips GetSkips() const { return {}; }
    virtual void SetSkips(const Skips& skips) { (void)skips; }
    // Only the gameplay switch (the pause menu's way back to the map skips it meanwhile).
    void SetSkipGameplay(bool skip) {
        Skips skips = GetSkips();
        skips.gameplay = skip;
        SetSkips(skips);
    }
    // The level chosen to play next: its skips are set now, and the launcher plays the level
    // with this session (filling in its mechanic) once the level's content loads.
    virtual void Choose(const LevelSession& session) { SetSkips(session.skips); }
    // The level being played, as chosen; empty outside a level.
    virtual const LevelSession& Session() const {
        static const LevelSession none;
        return none;
    }
    virtual void SetStandaloneCutscene() {}
    virtual void ResetStandaloneCutscene() {}

    // --- What the settings and pause menu asks of a level ---
    virtual bool IsCutsceneRunning() const { return false; }
    // The level's summary popup is on show.
    virtual bool SummaryShowing() const { return false; }
    // The level plays again from its start (the mechanic's restart).
    virtual void Restart() {}
    // Allows the navigation bar's score animation on the next map.
    virtual void EnableScoreAnimation(bool enable) { (void)enable; }

    // The current level sub-state chooses what follows (a timeline ended, a game was won).
    virtual void OnTransition() = 0;
    // Retry: the level is played again.
    virtual void SoftFailLevel() = 0;
    // Give up: back to the map.
    virtual void HardFailLevel() = 0;
    // Skips the current timeline (to its next break unless ignoreBreaks); the in-game skip
    // button passes (true, false).
    virtual void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) {
        (void)startNextTimeline;
        (void)ignoreBreaks;
    }

    // --- What a mechanic's level manager asks of the launcher ---
    // The mechanic's gameplay timeline becomes the current one (null clears it).
    virtual void SetPlayingTimeline(ROOT_Timeline* timeline) { (void)timeline; }
    // Destroys the current timeline (the launcher's own when none is set).
    virtual void DestroyPlayingTimeline() {}
    // Initialises the level again with that story-level row.
    virtual void SoftRestart(const StoryLevelSheetData& levelData) { (void)levelData; }
    // Ends the level: LevelEnded, the app state advances, the launcher cleans up.
    virtual void Exit() {}

    // --- What the debug tools' phase jumps ask of the launcher: tear the level down, rebuild
    // its data, set a sub-state. A launcher without a level sub-state machine ignores them. ---
    virtual bool IsPlayingOutro() const { return false; }
    virtual void LeaveStateAndClear(bool cleanNow) { (void)cleanNow; }
    // Leave and clear, a frame, the intro applied at once.
    virtual engine::Routine PrepareDataForGameplay();
    // The same, a frame, then the gameplay completed (or skipped).
    virtual engine::Routine PrepareDataForOutro(bool completeGameplay);
    // Reads the content's data again (mechanic, level sheets).
    virtual engine::Routine UpdateData(std::string contentId, bool asStoryLevel);
    // The timeline's sheet again (the mechanic's level data for a gameplay one), then the assets.
    virtual engine::Routine ReloadData(ROOT_Timeline* timeline);
    virtual void LoadIntroState() {}
    virtual void LoadGameplayState() {}
    virtual void LoadOutroState() {}
    virtual void LoadClearState() {}
    // The coming outro plays even for a level that is not completed.
    virtual void ForceOutro() {}
    virtual void DoGameplayComplete() {}
    virtual void DoOutroSkip() {}
};

// The launcher of the loaded scenes, kept until it is destroyed; null when none.
template <>
struct Lookup<ILevelLauncher> : FoundInScenes<ILevelLauncher> {};

}  // namespace Root
