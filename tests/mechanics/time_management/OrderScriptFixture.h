#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/FakeLevelLauncher.h"

namespace TimeManagement {
class TM_Customer;
class TM_OrderTarget;
class TM_Timeline;
class TimelineEventORDER;
}  // namespace TimeManagement

namespace ordertest {

// The launcher as ORDER rows use it: a table of spawned actors and actor templates by name.
class ScriptLauncher : public testsupport::FakeLevelLauncher {
public:
    engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const override;
    void SetSpawnedActor(const std::string& name, engine::GameObject* object) override;
    const engine::ObjectTemplate* GetActorPrefab(const std::string& actorName) const override;
    void ClearStoryBubble() override { ++storyBubbleClears; }

    std::map<std::string, engine::Weak<engine::GameObject>> actors;
    std::map<std::string, engine::ObjectTemplate> prefabs;
    int storyBubbleClears = 0;
};

// One script row: the cells a time-management row uses.
struct Row {
    std::string ev;
    std::string actor;
    std::string place;
    std::string arg;
    std::string text;
    std::string delay = "0";
};

// A world with the time-management mechanic current: its TM timeline and a launcher share
// the object "stage", where gameplay scripts are built as in a level. Debug mode is on, so
// script errors are collected.
class OrderScriptFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A gameplay timeline of these rows on the stage, built (every row made into its event);
    // the launcher plays it.
    Root::ROOT_Timeline* Build(const std::vector<Row>& rows, const std::string& sheetName = "1_1");
    // The ORDER events of the stage, in the order they were made.
    std::vector<TimeManagement::TimelineEventORDER*> Orders() const;
    // An actor template: a plain object of that name.
    void AddPrefab(const std::string& name);
    // An order target of kind T on a new object with followerPlaces follower spots.
    template <class T>
    T* AddTarget(const std::string& name, int followerPlaces = 0);
    // A customer standing in the scene (not made by a script).
    TimeManagement::TM_Customer* AddCustomer(const std::string& name);
    void Frames(int count);
    // In the timeline errors, the warnings (the log file's), the error prompts or the console.
    bool Reported(const std::string& part) const;

    static constexpr float kFrame = 0.125f;
    std::unique_ptr<engine::LogCapture> logs;
    std::unique_ptr<engine::World> world;
    engine::GameObject* stage = nullptr;
    ScriptLauncher* launcher = nullptr;
    TimeManagement::TM_Timeline* timeline = nullptr;

private:
    engine::GameObject* AddTargetObject(const std::string& name, int followerPlaces);
    std::vector<std::unique_ptr<Root::TimelineSheet>> sheets_;
};

template <class T>
T* OrderScriptFixture::AddTarget(const std::string& name, int followerPlaces) {
    return AddTargetObject(name, followerPlaces)->AddComponent<T>();
}

}  // namespace ordertest
