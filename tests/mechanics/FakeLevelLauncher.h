#pragma once
#include <string>
#include <vector>

#include "core/ILevelLauncher.h"
#include "engine/core/Component.h"

namespace mechanics_test {

// The launcher as the mechanics see it: a level id, whether gameplay started, and a record of
// the level endings asked of it.
class FakeLevelLauncher : public engine::Component, public Root::ILevelLauncher {
public:
    std::string levelID = "4_1";
    bool gameplayStarted = false;
    std::vector<std::string> calls;

    const std::string& LevelID() const override { return levelID; }
    const std::string& ContentID() const override { return levelID; }
    bool IsDuringLevel() const override { return !levelID.empty(); }
    bool IsPlayingGameplay() const override { return gameplayStarted; }
    bool CutsceneStandalone() const override { return false; }
    bool HasGameplayStarted() const override { return gameplayStarted; }
    bool IsGameplayActive() const override { return gameplayStarted; }
    bool SkippingTimeline() const override { return false; }
    Root::ROOT_Timeline* PlayingTimeline() const override { return nullptr; }
    void OnTransition() override { calls.push_back("OnTransition"); }
    void SoftFailLevel() override { calls.push_back("SoftFailLevel"); }
    void HardFailLevel() override { calls.push_back("HardFailLevel"); }
};

}  // namespace mechanics_test
