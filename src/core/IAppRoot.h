#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "core/Reach.h"

namespace engine {
class Component;
}

namespace Root {

class ROOT_LevelsHierarchy;
class ROOT_MainSpreadSheet;
class StateManager;

// The app root (boot's ROOT_MainManager) as the subsystems below the start-up reach
// it: the main sheets that start-up loads, and a component that lasts the whole run.
class IAppRoot {
public:
    virtual ~IAppRoot() = default;

    // Null until start-up has read the main spreadsheet.
    virtual ROOT_MainSpreadSheet* MainSpreadSheet() const = 0;
    virtual bool MainSpreadSheetReady() const = 0;
    // The main sheets and what start-up builds from them are in place.
    virtual bool AreMainSheetsLoaded() const = 0;
    // Some episode (chapter) of the level hierarchy has this id; false before it is built.
    virtual bool EpisodeExists(const std::string& episodeID) const = 0;
    virtual bool ChapterExists(const std::string& chapterID) const = 0;
    // The back key: the top application state decides what it means.
    virtual void EscapeContent() = 0;
    // A scene of the content road is loading (the UI's pause menu waits for it).
    virtual bool LoadingScene() const { return false; }
    // The configuration scene start-up loads.
    virtual std::string ConfigSceneName() const { return "config"; }
    // Owns routines of objects that are not components; never unloaded.
    virtual engine::Component& RoutineHost() = 0;
    // The application states' machine (the main menu's play button asks it for the next
    // state); null for an app root without one.
    virtual StateManager* MainStateMachine() const { return nullptr; }
    // The level hierarchy start-up builds from the navigation sheet; null before that.
    virtual const ROOT_LevelsHierarchy* Hierarchy() const { return nullptr; }
    // The map was entered from a level's gameplay (the transition note "cameFromGameplay").
    virtual bool CameFromGameplay() const { return false; }

    // Plays the running content again; leaves it for the map. The content road of the app
    // root implements them; an app root without one reports the request.
    virtual void ReplayContent();
    virtual void LoadMap();
    // The main spreadsheet and every mechanic's sheets again; reported by an app root without sheets.
    virtual engine::Routine ReloadSheets();
    // The level started as a debug level (a content scene started alone); empty when none.
    virtual std::string PlayingDebugLevel() const { return {}; }
    // Loads the language sheets of the current language into the translations; an app root
    // without sheets reports the request.
    virtual engine::Routine LoadLangSheets();

    // --- What the world map, the story journal and the scene preview ask of the app root ---
    // Plays a level (replays one of its cutscenes when the launcher is marked stand-alone);
    // plays the game's intro or outro; opens the collectibles or the story achievements screen
    // over the map, and goes back from such a screen with a fade (neither while a screen change
    // runs). Reported by an app root without a content road.
    virtual void TryPlayLevel(const std::string& levelId);
    // The profile's current level (the one the player plays next), played as a normal level;
    // the level's id, empty without a profile.
    virtual void PlayCurrentLevel();
    virtual std::string CurrentLevel() const { return {}; }
    virtual void PlayGameIntro();
    virtual void PlayGameOutro();
    virtual void LoadCollectibles();
    virtual void LoadStoryAchievements();
    virtual void PopWithFadeOut();
    // The level's location is a mystery location (or has no gameplay document).
    virtual bool IsLevelML(const std::string& levelId) const {
        (void)levelId;
        return false;
    }
    // The cutscenes document has a game intro, a game outro (a sheet with rows).
    virtual bool IsGameIntroAvailable() const { return false; }
    virtual bool IsGameOutroAvailable() const { return false; }
    // The level ids of the navigation sheet's rows of that episode, rows and levels in sheet order.
    virtual std::vector<std::string> EpisodeLevels(const std::string& episodeID) const {
        (void)episodeID;
        return {};
    }

    // --- What the settings and pause menu asks of the app root ---
    // Leaves for the main menu; plays the game's credits. Reported by an app root without
    // a content road.
    virtual void LoadMainMenu();
    virtual void PlayGameCredits();
    // The map is the top application state.
    virtual bool IsDuringMap() const { return false; }
    // The packaged build version; empty when the build has none.
    virtual std::string BuildVersionText() const { return {}; }
    // The screen resolution recorded at start (width, height); zeros when unknown.
    virtual std::pair<int, int> StartResolution() const { return {0, 0}; }
};

// The app root of the loaded scenes, kept until it is destroyed; null when none.
template <>
struct Lookup<IAppRoot> : FoundInScenes<IAppRoot> {};

}  // namespace Root
