/*
 * Tests the hint manager's pointer, cooldowns, option, autoplay delays and registry of hint
 * points. Init builds the pointer from a template file that the fixture writes, so the engine
 * creates the fake pointer through its component registry just as it would another component. The
 * profile option is a fake handed over as a service, and warnings are read back from the debug
 * manager's log. Tests that look at the pointer call Init first. Registry, log and services are
 * reached without the fixture's world, so their state has to be set or cleared per test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/DebugLaunch.h"
#include "core/IHintPointer.h"
#include "core/IHintsOption.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"

namespace {

using Root::HintPoint;
using Root::ROOT_HintManager;

// A mechanic's pointer as the hint manager sees it.
class FakeHintPointer : public engine::Component, public Root::IHintPointer {
public:
    // Reads the object's own active flag, the same one that Show in the fixture sets and Hide
    // clears.
    bool IsActive() const override { return GetGameObject().ActiveSelf(); }
    void Hide() override {
        // Counts every call, even on a pointer that is already inactive, so a test can tell hiding
        // again from never having been shown.
        ++hides;
        GetGameObject().SetActive(false);
    }
    void Autoplay() override { ++autoplays; }
    int hides = 0, autoplays = 0;
};

// The profile's option: what was stored, and how often it saved.
class FakeOption : public Root::IHintsOption {
public:
    bool value = true;
    int saves = 0;
    bool GetCurrentShowHints() const override { return value; }
    void SetCurrentShowHints(bool on) override {
        value = on;
        ++saves;
    }
};

class HintManagerTest : public ::testing::Test {
protected:
    // Declared before the world, so the folder is destroyed after it.
    testsupport::TempFolder templates{"hint-templates"};
    engine::World world;
    ROOT_HintManager* hints = nullptr;
    FakeOption option;

    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives a single test, so the type is registered only by the
        // first test that needs it.
        if (!registry.Find("FakeHintPointer")) registry.Register<FakeHintPointer>("FakeHintPointer");
        // The temporary stream closes at the end of this statement, so the template is complete on
        // disk before an Init reads it.
        std::ofstream(templates.Path() / "HintPointer.json")
            << R"({"name": "HintPointer", "components": [{"type": "FakeHintPointer"}]})";
        engine::SceneFiles::Of(world).SetTemplateFolder(templates.Path());
        Root::Provide<Root::IHintsOption>(&option);
        // The log is shared between tests; without clearing it, Warnings would also count lines
        // from earlier ones.
        Root::ROOT_DebugManager::warningLog().clear();
        hints = world.CreateObject("Hints")->AddComponent<ROOT_HintManager>();
        hints->hintPointerPrefab = "HintPointer";
    }
    // Gives null while the manager has no pointer, so tests that use the result directly must have
    // called Init.
    FakeHintPointer* Pointer() const { return dynamic_cast<FakeHintPointer*>(hints->HintPointer()); }
    // Activates the object directly, past the manager, so no delay or enabled option is needed to
    // get a visible pointer.
    void Show() { Pointer()->GetGameObject().SetActive(true); }
    int Warnings(const std::string& text) const {
        const auto& log = Root::ROOT_DebugManager::warningLog();
        return static_cast<int>(std::count(log.begin(), log.end(), text));
    }
};

TEST_F(HintManagerTest, InitMakesThePointerOnceAndReadsTheOption) {
    option.value = false;
    hints->Init();
    ASSERT_NE(Pointer(), nullptr);
    FakeHintPointer* first = Pointer();
    EXPECT_EQ(first->hides, 1);  // a new pointer starts hidden
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(hints->Initialized());
    EXPECT_FALSE(hints->HintsEnabled());
    // Made visible so that the second Init has something to hide. The same pointer must be kept,
    // with its hide count going from 1 to 2.
    Show();
    hints->Init();
    EXPECT_EQ(Pointer(), first);
    EXPECT_EQ(first->hides, 2);  // hidden again by the new gameplay
    hints->Clear();
    EXPECT_FALSE(hints->Initialized());
}

TEST_F(HintManagerTest, HidingAfterACompoundItemStepHasNoCooldownOnce) {
    hints->Init();
    Show();
    // The flag is used up by one hide: the first cooldown gets an alert time of 0 and clears the
    // flag, and the next gets the usual 0.5.
    hints->CompoundItemInAssembly = true;
    hints->HideHint();
    ASSERT_TRUE(hints->HintCooldown);
    EXPECT_FLOAT_EQ(hints->HintCooldown->alertTime, 0);
    EXPECT_FALSE(hints->CompoundItemInAssembly);
    // Needed before the second hide, since hiding an inactive pointer starts no cooldown.
    Show();
    hints->HideHint();
    ASSERT_TRUE(hints->HintCooldown);
    EXPECT_FLOAT_EQ(hints->HintCooldown->alertTime, 0.5f);
}

TEST_F(HintManagerTest, HidingAHiddenPointerStartsNoCooldown) {
    hints->Init();
    // Removes any timer already there, so one found afterwards could only come from HideHint.
    hints->ClearHintCooldown();
    hints->HideHint();
    EXPECT_FALSE(hints->HintCooldown);
    EXPECT_TRUE(hints->HintCooldownExpired());
}

TEST_F(HintManagerTest, AnExpiringCooldownClearsItselfSafely) {
    hints->SetHintCooldown(0.3f);
    // The timer passed in is the manager's own member. After 0.2 of 0.3 seconds it is still
    // running; the second 0.2 makes 0.4, which passes the limit and clears the member during the
    // call.
    EXPECT_FALSE(ROOT_HintManager::UpdateTimer(hints->HintCooldown, 0.2f));
    EXPECT_FALSE(hints->HintCooldownExpired());
    EXPECT_TRUE(ROOT_HintManager::UpdateTimer(hints->HintCooldown, 0.2f));
    EXPECT_TRUE(hints->HintCooldownExpired());
    // A missing timer counts as expired.
    EXPECT_TRUE(ROOT_HintManager::UpdateTimer(hints->HintPreSpawnTimer, 0.1f));
}

TEST_F(HintManagerTest, OnlyTogglingChangesTheOptionAndItSaves) {
    hints->Init();
    // Disabling and enabling change the manager's state alone; the save count stays at 0 until
    // ToggleHints writes the option.
    hints->DisableHints();
    hints->EnableHints();
    EXPECT_TRUE(hints->HintsEnabled());
    EXPECT_EQ(option.saves, 0);
    hints->ToggleHints(false);
    EXPECT_FALSE(hints->HintsEnabled());
    EXPECT_FALSE(option.value);
    EXPECT_EQ(option.saves, 1);
    // Switched off, a showing hint goes when a tutorial starts.
    Show();
    hints->DisableCurrentHint();
    EXPECT_FALSE(Pointer()->IsActive());
}

TEST_F(HintManagerTest, AutoplayDelaysComeBackAsTheyWereBeforeTheFirstPreparation) {
    hints->Init();
    hints->PrepareAutoplay();
    // The delays are already 0 at this second call. If it stored them again, AutoplayOff would
    // bring back 0 instead of 0.5.
    hints->PrepareAutoplay();
    EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0);
    EXPECT_FLOAT_EQ(hints->hintSpawnDelay, 0);
    EXPECT_EQ(Pointer()->autoplays, 2);
    hints->AutoplayOff();
    EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0.5f);
    EXPECT_FLOAT_EQ(hints->hintSpawnDelay, 0.5f);
}

TEST_F(HintManagerTest, TheDebugSwitchPreparesAutoplayAndGivesTheDelaysBack) {
    auto* debug = world.CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    hints->Init();
    // Two different values, neither of them the usual 0.5, so restoring defaults or swapping the
    // two would be noticed.
    hints->hintTimeCooldown = 0.75f;
    hints->hintSpawnDelay = 0.25f;
    debug->autoplayLevelsToPlay = 3;

    debug->ToggleAutoplay();
    EXPECT_TRUE(debug->autoplay);
    EXPECT_EQ(debug->autoplayLevelsToPlay, -1);
    EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0);
    EXPECT_FLOAT_EQ(hints->hintSpawnDelay, 0);
    EXPECT_EQ(Pointer()->autoplays, 1);  // the current target is pressed at once

    debug->ToggleAutoplay();
    EXPECT_FALSE(debug->autoplay);
    EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0.75f);
    EXPECT_FLOAT_EQ(hints->hintSpawnDelay, 0.25f);
    EXPECT_EQ(Pointer()->autoplays, 1);
}

TEST_F(HintManagerTest, TheLaunchSwitchTurnsAutoplayOnWhenTheDebugToolsStart) {
    struct Case {
        bool atLaunch, alreadyOn;
    };
    auto* debug = world.CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    // The last pair has atLaunch false, so the shared launch setting is left off when the loop
    // ends.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.atLaunch) + " " + std::to_string(c.alreadyOn));
        // The case that switches autoplay on sets this delay to 0, so every case starts again from
        // 0.5.
        hints->hintSpawnDelay = 0.5f;
        debug->autoplay = c.alreadyOn;
        Root::Service<Root::DebugLaunch>().autoplay = c.atLaunch;
        debug->Init();
        EXPECT_TRUE(debug->Initialized());
        EXPECT_EQ(debug->autoplay, c.atLaunch || c.alreadyOn);
        // Only a switch made here prepares the hints.
        EXPECT_FLOAT_EQ(hints->hintSpawnDelay, c.atLaunch && !c.alreadyOn ? 0 : 0.5f);
    }
}

TEST_F(HintManagerTest, HintPointsRegisterWhileInitialisedAndAMissingTargetWarnsOnce) {
    engine::GameObject* oven = world.CreateObject("Oven");
    auto* first = world.CreateObject("OvenPoint")->AddComponent<HintPoint>();
    first->_targetSceneObject.Reset(oven);
    auto* second = world.CreateObject("OvenPoint2")->AddComponent<HintPoint>();
    // Both points share one target. The first to register keeps it, so the count stays at 1 and
    // the lookup returns the first.
    second->_targetSceneObject.Reset(oven);
    world.CreateObject("Lost")->AddComponent<HintPoint>();

    // The points are stepped before Init to show that they keep trying: they register later
    // without being created again.
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(hints->HintPointCount(), 0u);  // not initialised yet
    hints->Init();
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(hints->GetHintPoint(oven), first);
    EXPECT_EQ(hints->HintPointCount(), 1u);
    EXPECT_EQ(Warnings("Hint Point: Lost target is not set"), 1);

    hints->Init();  // a new gameplay empties the registry; the scene's points come back
    // Init alone leaves the registry empty; it takes a world step for the points to register
    // again.
    EXPECT_EQ(hints->GetHintPoint(oven), nullptr);
    world.Step(1.0f / 60);
    EXPECT_EQ(hints->GetHintPoint(oven), first);
    EXPECT_EQ(Warnings("Hint Point: Lost target is not set"), 1);
}

}  // namespace
