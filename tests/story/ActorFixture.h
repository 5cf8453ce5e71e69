#pragma once
#include <map>
#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/bundle/ObjectTemplate.h"
#include "story/ROOT_PathTarget.h"
#include "support/TempFolder.h"

namespace Root {
class Actor;
}  // namespace Root

namespace storytest {

// The launcher's tables of actors, templates and path targets, as the story events reach them.
class ActorLauncher : public FakeLauncher {
public:
    bool StoryBubbleShown() const override { return storyBubble; }
    void ClearStoryBubble() override { storyBubble = false; }
    void MarkStoryBubbleShown() override { storyBubble = true; }
    engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const override {
        auto it = spawned.find(name);
        listed = it != spawned.end();
        return listed ? it->second.Get() : nullptr;
    }
    void SetSpawnedActor(const std::string& name, engine::GameObject* actor) override {
        if (actor) spawned[name] = actor;
        else spawned.erase(name);
    }
    const engine::ObjectTemplate* GetActorPrefab(const std::string& actorName) const override {
        auto it = prefabs.find(actorName.substr(0, actorName.find('_')));
        return it == prefabs.end() ? nullptr : &it->second;
    }
    Root::ROOT_PathTarget* FindActivePathTarget(const std::string& name) const override {
        for (const auto& target : pathTargets)
            if (Root::ROOT_PathTarget* t = target.Get(); t && t->gameObject()->Name() == name && t->gameObject()->ActiveInHierarchy())
                return t;
        return nullptr;
    }

    bool storyBubble = false;
    std::map<std::string, engine::Weak<engine::GameObject>> spawned;
    std::map<std::string, engine::ObjectTemplate> prefabs;
    std::vector<engine::Weak<Root::ROOT_PathTarget>> pathTargets;
};

// A world with the hub and a level launcher, and a data folder of small skeletons: "doll"
// (default), "doll_s", "doll_e", "doll_n", "doll_sit", "doll_boat". Each has the same
// animations; attachment variants and a slot with two attachments let the tests tell them apart.
class ActorFixture : public TimelineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An actor object with a skeletal animation and the doll skeletons, not yet initialised.
    engine::GameObject* MakeActorObject(const std::string& name);
    Root::Actor* MakeActor(const std::string& name = "doll");
    // What the hub said about animations, in order: "start walk", "missing dance".
    std::vector<std::string> heard;
    // A template of an actor on the doll skeletons, under name.
    void AddPrefab(const std::string& name);
    ActorLauncher* launcher = nullptr;

private:
    testsupport::TempFolder data_{"actor-data"};
};

}  // namespace storytest
