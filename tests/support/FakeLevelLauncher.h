#pragma once
#include <string>
#include <vector>

#include "core/ILevelLauncher.h"
#include "engine/core/Component.h"
#include "story/ROOT_Timeline.h"

namespace testsupport {

// The launcher as the mechanics and the screens see it: a level id, whether gameplay started,
// the timeline it plays, the skips and stand-alone mark set before a level plays, and a record
// of the level endings asked of it. A mechanic's gameplay timeline becomes its timeline.
class FakeLevelLauncher : public engine::Component, public Root::ILevelLauncher {
public:
    std::string levelID = "4_1";
    bool gameplayStarted = false;
    Root::ROOT_Timeline* timeline = nullptr;
    Skips skips;
    bool standalone = false;
    std::vector<std::string> calls;
    mutable Root::LevelSession session;

    const std::string& LevelID() const override { return levelID; }
    const std::string& ContentID() const override { return levelID; }
    bool IsDuringLevel() const override { return !levelID.empty(); }
    bool IsPlayingGameplay() const override { return gameplayStarted; }
    bool CutsceneStandalone() const override { return standalone; }
    bool HasGameplayStarted() const override { return gameplayStarted; }
    bool IsGameplayActive() const override { return gameplayStarted; }
    bool SkippingTimeline() const override { return false; }
    Root::ROOT_Timeline* PlayingTimeline() const override { return timeline; }
    // The session of its level id with its skips; the last one chosen is kept in chosen.
    const Root::LevelSession& Session() const override {
        session = {.contentId = levelID, .levelId = levelID, .skips = skips};
        return session;
    }
    void Choose(const Root::LevelSession& s) override {
        chosen.push_back(s);
        skips = s.skips;
    }
    std::vector<Root::LevelSession> chosen;
    Skips GetSkips() const override { return skips; }
    void SetSkips(const Skips& s) override { skips = s; }
    void SetStandaloneCutscene() override { standalone = true; }
    void ResetStandaloneCutscene() override { standalone = false; }
    void OnTransition() override { calls.push_back("OnTransition"); }
    void SoftFailLevel() override { calls.push_back("SoftFailLevel"); }
    void HardFailLevel() override { calls.push_back("HardFailLevel"); }
    void SetPlayingTimeline(Root::ROOT_Timeline* t) override { timeline = t; }
    void DestroyPlayingTimeline() override { calls.push_back("DestroyPlayingTimeline"); }
    void SoftRestart(const Root::StoryLevelSheetData&) override { calls.push_back("SoftRestart"); }
    void Exit() override { calls.push_back("Exit"); }
};

}  // namespace testsupport
