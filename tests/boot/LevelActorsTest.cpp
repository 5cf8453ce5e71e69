// The level launcher's actor registry: pausing freezes the walkers the scripts move and their
// skeletal animation, and actor templates are found by the name's part before "_".
#include <memory>
#include <nlohmann/json.hpp>

#include "LevelLauncherTestSupport.h"
#include "core/Switches.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "story/Actor.h"
#include "story/PathWalker.h"

namespace {

// Fills the launcher's registry and template table directly, so the tests need no level and no
// scripts.
class LevelActorsTest : public coretest::LevelLauncherFixture {
protected:
    // An actor registered under its name; with a walker whose skeleton sits on a child.
    Root::Actor* AddActor(const std::string& name, bool withWalker) {
        engine::GameObject* object = world_->CreateObject(name);
        auto* actor = object->AddComponent<Root::Actor>();
        if (withWalker) {
            // Switched on by hand, so that a pause has a moving walker to stop.
            object->AddComponent<Root::PathWalker>()->IsActive = true;
            world_->CreateObject("Body", object)->AddComponent<engine::SkeletonAnimation>();
        }
        // The registry holds a reference and does not own the actor, so an entry can outlast the
        // object it names.
        launcher_->allActors[name].Reset(actor);
        return actor;
    }
    // The node is moved into shared, constant storage, so the template can keep it after the
    // caller's value is gone.
    static engine::ObjectTemplate Template(const std::string& name, nlohmann::json node) {
        return engine::ObjectTemplate(name, std::make_shared<const nlohmann::json>(std::move(node)), nullptr);
    }
};

TEST_F(LevelActorsTest, PauseFreezesWalkersAndTheirAnimationAndResumeFreesThem) {
    // Three kinds of entry share the registry: Mia with a walker and a skeleton, Sign with
    // neither, and Tom, whose object is destroyed. Only Mia can show a change; the other two must
    // not stop the loop from reaching her.
    Root::Actor* walking = AddActor("Mia", true);
    AddActor("Sign", false);
    Root::Actor* gone = AddActor("Tom", true);
    // Still in the registry, gone from the scene: skipped.
    world_->Destroy(gone->gameObject());
    auto* walker = walking->GetComponent<Root::PathWalker>();
    // The skeleton sits on the "Body" child, so the pause has to look below the actor's own object
    // to find it.
    auto* skeleton = walking->gameObject()->Child(0)->GetComponent<engine::SkeletonAnimation>();

    // The first field is the call to make, the others what must hold after it. Pausing twice and
    // resuming once leaves everything running, so pauses are not counted; the last step shows that
    // a resumed actor can be frozen again.
    struct Step {
        bool pause;
        bool paused, walkerActive;
        float timeScale;
    } const steps[] = {
        {true, true, false, 0.0f},
        {true, true, false, 0.0f},
        {false, false, true, 1.0f},
        {true, true, false, 0.0f},
    };
    for (const Step& step : steps) {
        if (step.pause) launcher_->PauseActors();
        else launcher_->ResumeActors();
        EXPECT_EQ(launcher_->AreActorsPaused, step.paused);
        EXPECT_EQ(walker->IsActive, step.walkerActive);
        EXPECT_FLOAT_EQ(skeleton->timeScale, step.timeScale);
    }
}

TEST_F(LevelActorsTest, PauseWithNoActorsStillSetsTheFlag) {
    // The flag describes the launcher and not its actors, so it must change even when there is
    // nobody to freeze.
    launcher_->PauseActors();
    EXPECT_TRUE(launcher_->AreActorsPaused);
    launcher_->ResumeActors();
    EXPECT_FALSE(launcher_->AreActorsPaused);
}

TEST_F(LevelActorsTest, ActorTemplatesAreFoundByTheNamesFirstPart) {
    // Templates are keyed by the part before the first "_", so "mia_2_left" is looked up as "mia".
    // The "crate" template has no components, which separates a name that is known from a template
    // that is usable.
    launcher_->ActorPrefabs["mia"] = (Template("mia", {{"name", "mia"}, {"components", {{{"type", "Actor"}}}}}));
    launcher_->ActorPrefabs["crate"] = (Template("crate", {{"name", "crate"}, {"components", nlohmann::json::array()}}));
    Root::Reach<Root::Switches>().DebugMode(true);

    // IsActorPrefab asks only whether a template exists under the first part, while GetActorPrefab
    // also needs an Actor component on it. That is why "crate_1" is true for the one and null from
    // the other. An empty name matches nothing and is still reported.
    struct Case {
        const char* name;
        bool isPrefab;
        bool found;
        const char* error;  // logged when none is returned
    } const cases[] = {
        {"mia", true, true, nullptr},
        {"mia_2_left", true, true, nullptr},
        {"crate_1", true, false, "Actor template crate has no Actor component"},
        {"ben_1", false, false, "No actor template found for actor ben_1"},
        {"", false, false, "No actor template found for actor "},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's error from satisfying or spoiling
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(launcher_->IsActorPrefab(c.name), c.isPrefab) << c.name;
        const engine::ObjectTemplate* prefab = launcher_->GetActorPrefab(c.name);
        EXPECT_EQ(prefab != nullptr, c.found) << c.name;
        if (prefab) {
            // Both names that succeed lead to the same template, which keeps its own name and not
            // the one asked for.
            EXPECT_EQ(prefab->Name(), "mia");
        }
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.name;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.name;
        }
    }
}

}  // namespace
