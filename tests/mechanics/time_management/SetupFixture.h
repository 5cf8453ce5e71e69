/*
 * Builds a small time-management level in a test world so that timeline set-up events can run
 * against it. SetUp installs the level context, creates a launcher with lookup tables, a level
 * manager and a gameplay timeline, and registers the manager in the mechanics model that
 * MechanicsConnector hands out. The helpers then fill the launcher's tables with actors, templates
 * and path targets, which its lookup methods read back by name. The mechanics model and the debug
 * logs are reached through static calls and so outlast a single test, which is why TearDown resets
 * them before the base fixture goes.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "content/TimelineSheet.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "progress/ProgressFixture.h"
#include "story/Actor.h"
#include "story/Node.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"

namespace tmsetup {

using Cells = std::vector<std::string>;

// The launcher's tables of spawned actors, actor templates and path targets, which the set-up
// events read.
class SetupLauncher : public engine::Component, public Root::ILevelLauncher {
public:
    const std::string& LevelID() const override { return levelId; }
    const std::string& ContentID() const override { return levelId; }
    bool IsDuringLevel() const override { return true; }
    bool IsPlayingGameplay() const override { return true; }
    bool CutsceneStandalone() const override { return false; }
    bool HasGameplayStarted() const override { return true; }
    bool IsGameplayActive() const override { return true; }
    bool SkippingTimeline() const override { return false; }
    Root::ROOT_Timeline* PlayingTimeline() const override { return playing.Get(); }
    void OnTransition() override { ++transitions; }
    void SoftFailLevel() override {}
    void HardFailLevel() override {}

    // The table holds weak references, so listed separates two kinds of null: a name that is not
    // in the table gives null and false, while a name whose object has been destroyed gives null
    // and true.
    engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const override {
        auto it = spawned.find(name);
        listed = it != spawned.end();
        return listed ? it->second.Get() : nullptr;
    }
    // A null actor removes the entry, so the name stops being listed. A second actor under the
    // same name replaces the first.
    void SetSpawnedActor(const std::string& name, engine::GameObject* actor) override {
        if (actor) spawned[name] = actor;
        else spawned.erase(name);
    }
    // Looks up the part of the name before its first underscore, so "Anna_2" and "Anna" both find
    // the template stored as "Anna". Without an underscore, find gives npos and substr keeps the
    // whole name. The result points into the prefabs map and stays valid until that entry is
    // erased.
    const engine::ObjectTemplate* GetActorPrefab(const std::string& actorName) const override {
        auto it = prefabs.find(actorName.substr(0, actorName.find('_')));
        return it == prefabs.end() ? nullptr : &it->second;
    }
    // Tests just the first target of that name: when it is inactive the result is null, and the
    // search does not go on to a later one with the same name.
    Root::ROOT_PathTarget* FindActivePathTarget(const std::string& name) const override {
        Root::ROOT_PathTarget* t = FindPathTarget(name);
        return t && t->gameObject()->ActiveInHierarchy() ? t : nullptr;
    }
    Root::ROOT_PathTarget* FindPathTarget(const std::string& name) const override {
        // A destroyed target leaves an empty weak reference in the list, so the pointer is checked
        // before its name is read. With duplicate names the target added first wins.
        for (const auto& target : pathTargets)
            if (Root::ROOT_PathTarget* t = target.Get(); t && t->gameObject()->Name() == name) return t;
        return nullptr;
    }

    // Returned as both the level id and the content id. SetupScriptTest builds its sheet for the
    // same "4_1" and looks for it in the reported errors.
    std::string levelId = "4_1";
    int transitions = 0;
    // Empty after SetUp: a test that needs a playing timeline has to set it, as SetupScriptTest
    // does in Build.
    engine::Weak<Root::ROOT_Timeline> playing;
    std::map<std::string, engine::Weak<engine::GameObject>> spawned;
    std::map<std::string, engine::ObjectTemplate> prefabs;
    std::vector<engine::Weak<Root::ROOT_PathTarget>> pathTargets;
};

// A time-management level as the set-up events see it: the launcher, the running level's
// manager with its worker slots, and the gameplay timeline's object. Debug mode is on, so
// script errors are collected.
class SetupFixture : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The level as the game wires it.
        TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
        // The logs are static, so entries left by an earlier test would otherwise be read as
        // errors of this one.
        Root::ROOT_DebugManager::timelineErrorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        launcher = world->CreateObject("launcher")->AddComponent<SetupLauncher>();
        level = world->CreateObject("level")->AddComponent<TimeManagement::TM_LevelManager>();
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->LevelManager.Set(level, level);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        script = world->CreateObject("tm_timeline");
        timeline = script->AddComponent<Root::ROOT_Timeline>();
        timeline->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
    }
    void TearDown() override {
        // The peek can give null, hence the check. The model outlives the test, so its pointers to
        // this world's level manager and to a test's own timeline object are dropped here; kept,
        // they would dangle in the next test.
        if (auto* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) {
            model->LevelManager.Set(nullptr, nullptr);
            model->Timeline.Set(nullptr, nullptr);
        }
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        Root::ROOT_DebugManager::timelineErrorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        // Comes last because the base fixture holds the world, and the model must no longer point
        // into it when it goes.
        ProgressFixture::TearDown();
    }

    // Gives the live log by reference, so a test sees entries added after the call and can index
    // them.
    static std::vector<std::string>& Errors() { return Root::ROOT_DebugManager::timelineErrorLog(); }
    // Matches part anywhere inside an entry, so a test can leave out the prefix of the message.
    static bool Reported(const std::string& part) {
        for (const std::string& e : Errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    // Fills the event, actors, places and arguments; the other columns of the row keep their
    // defaults.
    static Root::TimelineSheetRow Row(const std::string& ev, std::vector<std::string> actors, std::vector<std::string> places,
                                      std::vector<std::string> args) {
        Root::TimelineSheetRow row;
        row.ev = ev;
        row.actors = std::move(actors);
        row.places = std::move(places);
        for (auto& a : args) row.args.push_back(std::move(a));
        return row;
    }

    // An actor standing in the scene and listed as spawned, with the story's walker.
    engine::GameObject* SpawnActor(const std::string& name, Root::Node* on = nullptr) {
        engine::GameObject* object = world->CreateObject(name);
        object->AddComponent<Root::Actor>();
        auto* walker = object->AddComponent<Root::PathWalker>();
        // The same node is passed for both arguments. With the default null the walker gets no
        // node at all.
        walker->SetNodes(on, on);
        launcher->SetSpawnedActor(name, object);
        return object;
    }
    Root::Node* MakeNode(const std::string& name, engine::Vec3 at) {
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<Root::Node>();
    }
    // T must have a node reference and be usable as a ROOT_PathTarget, since the new component
    // also goes into the launcher's list. Call it after SetUp, which creates the launcher.
    template <class T>
    T* MakeTarget(const std::string& name, Root::Node* node) {
        auto* target = world->CreateObject(name)->AddComponent<T>();
        target->node.Reset(node);
        launcher->pathTargets.emplace_back(target);
        return target;
    }
    // A template of a bare actor, under name.
    void AddPrefab(const std::string& name) {
        auto node = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"components": [{"type": "Actor"}]})"));
        (*node)["name"] = name;
        // Stored under the full name, while GetActorPrefab cuts its argument at the first
        // underscore, so name must not contain one if it is to be found.
        launcher->prefabs[name] = engine::ObjectTemplate(name, node, nullptr);
    }

    // Plain pointers to objects of the world, valid from SetUp until the base TearDown.
    SetupLauncher* launcher = nullptr;
    TimeManagement::TM_LevelManager* level = nullptr;
    engine::GameObject* script = nullptr;
    Root::ROOT_Timeline* timeline = nullptr;
};

}  // namespace tmsetup
