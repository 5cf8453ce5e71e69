#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/IAppRoot.h"
#include "engine/core/Component.h"

namespace testsupport {

// The app root as the screens and the UI reach it: the requests of its content road written
// down in order (the plays apart, in played), the answers as the test sets them.
class FakeAppRoot : public engine::Component, public Root::IAppRoot {
public:
    // "ReplayContent", "LoadMap", "LoadMainMenu", "LoadCollectibles", "LoadStoryAchievements",
    // "PopWithFadeOut", "PlayGameCredits", "EscapeContent"
    std::vector<std::string> calls;
    // Level ids, "GameIntro", "GameOutro".
    std::vector<std::string> played;
    // The main sheets (not owned); none by default, and then they count as not loaded.
    Root::ROOT_MainSpreadSheet* mainSheets = nullptr;
    Root::StateManager* machine = nullptr;
    const Root::ROOT_LevelsHierarchy* hierarchy = nullptr;
    std::set<std::string> mysteryLevels;
    bool gameIntro = true, gameOutro = true;
    std::vector<std::string> episodeLevels;
    mutable std::string askedEpisode;
    bool duringMap = false, loading = false;
    std::string buildVersion;
    std::pair<int, int> resolution{0, 0};

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    Root::ROOT_MainSpreadSheet* MainSpreadSheet() const override { return mainSheets; }
    bool MainSpreadSheetReady() const override { return mainSheets != nullptr; }
    bool AreMainSheetsLoaded() const override { return mainSheets != nullptr; }
    bool EpisodeExists(const std::string&) const override { return false; }
    bool ChapterExists(const std::string&) const override { return false; }
    void EscapeContent() override { calls.push_back("EscapeContent"); }
    engine::Component& RoutineHost() override { return *this; }
    bool LoadingScene() const override { return loading; }
    Root::StateManager* MainStateMachine() const override { return machine; }
    const Root::ROOT_LevelsHierarchy* Hierarchy() const override { return hierarchy; }
    void ReplayContent() override { calls.push_back("ReplayContent"); }
    void LoadMap() override { calls.push_back("LoadMap"); }
    void TryPlayLevel(const std::string& levelID) override { played.push_back(levelID); }
    // The profile's current level as the test sets it; playing it counts as a play of it.
    std::string currentLevel;
    std::string CurrentLevel() const override { return currentLevel; }
    void PlayCurrentLevel() override { TryPlayLevel(currentLevel); }
    void PlayGameIntro() override { played.push_back("GameIntro"); }
    void PlayGameOutro() override { played.push_back("GameOutro"); }
    void LoadCollectibles() override { calls.push_back("LoadCollectibles"); }
    void LoadStoryAchievements() override { calls.push_back("LoadStoryAchievements"); }
    void PopWithFadeOut() override { calls.push_back("PopWithFadeOut"); }
    bool IsLevelML(const std::string& levelID) const override { return mysteryLevels.count(levelID) > 0; }
    bool IsGameIntroAvailable() const override { return gameIntro; }
    bool IsGameOutroAvailable() const override { return gameOutro; }
    std::vector<std::string> EpisodeLevels(const std::string& episodeID) const override {
        askedEpisode = episodeID;
        return episodeLevels;
    }
    void LoadMainMenu() override { calls.push_back("LoadMainMenu"); }
    void PlayGameCredits() override { calls.push_back("PlayGameCredits"); }
    bool IsDuringMap() const override { return duringMap; }
    std::string BuildVersionText() const override { return buildVersion; }
    std::pair<int, int> StartResolution() const override { return resolution; }
};

}  // namespace testsupport
