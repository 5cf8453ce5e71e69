// The debug tools' shortcut registry and its per-frame key check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Switches.h"
#include "support/FakeDebugBlockers.h"
#include "core/CONSTANTS.h"
#include "core/ILoadingScreen.h"
#include "core/ITextTyping.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using Root::DebugKey;

using testsupport::FakeLoadingScreen;
using testsupport::FakeTyping;

// Several keys down in one frame, as the scripted input presses one a frame.
class Chord : public engine::InputSource {
public:
    std::vector<std::string> keys;
    void Feed(engine::Input& input) override {
        for (const std::string& key : keys) input.OnKey(engine::Input::KeyCode(key), true);
        keys.clear();
    }
};

class DebugShortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        engine::GameObject* base = world->CreateObject("Debug");
        hub = base->AddComponent<Root::ROOT_EventManager>();
        tools = base->AddComponent<Root::ROOT_DebugManager>();
        chord = std::make_shared<Chord>();
        engine::Input::Of(*world).AddSource(chord);
        world->Step(1.0f / 60.0f);
        tools->Init();
    }
    // Debug mode as the first menu finds it.
    void DebugModeOn() {
        Root::Reach<Root::Switches>().DebugMode(true);
        hub->OnContentLoaded("menu");
    }
    std::function<void()> Record(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }
    // The keys go down together in the next frame and are let go after it.
    void Press(std::vector<std::string> keys) {
        chord->keys = keys;
        world->Step(1.0f / 60.0f);
        for (const std::string& key : keys) engine::Input::Of(*world).OnKey(engine::Input::KeyCode(key), false);
    }

    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
    Root::ROOT_DebugManager* tools = nullptr;
    std::shared_ptr<Chord> chord;
    std::vector<std::string> ran;
};

TEST_F(DebugShortcuts, AKeyKeepsItsFirstActionAndALaterOneIsReportedByTheKeysName) {
    DebugModeOn();
    struct Case {
        DebugKey key;
        const char* pressed;
        const char* report;
    };
    const Case cases[] = {{DebugKey::P, "P", "P key is already registered to another action!"},
                          {DebugKey::LeftArrow, "Left", "LeftArrow key is already registered to another action!"},
                          {DebugKey::BackQuote, "`", "BackQuote key is already registered to another action!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        ran.clear();
        EXPECT_TRUE(tools->AddDebugShortcut(c.key, Record("first")));
        engine::LogCapture log;
        EXPECT_FALSE(tools->AddDebugShortcut(c.key, Record("second")));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.report, engine::LogLevel::Error));
        Press({c.pressed});
        EXPECT_EQ(ran, std::vector<std::string>{"first"});
    }
}

// A mechanic's keys overlap the tools' by design: the tools' action stays, and no console
// error comes of it; a free key is the mechanic's.
TEST_F(DebugShortcuts, AMechanicsKeyYieldsToTheToolsWithoutAnErrorAndTakesAFreeKey) {
    DebugModeOn();
    tools->AddDebugShortcut(DebugKey::P, Record("tools P"));
    engine::LogCapture log;
    EXPECT_FALSE(tools->OfferDebugShortcut(DebugKey::P, Record("mechanic P")));
    EXPECT_TRUE(tools->OfferDebugShortcut(DebugKey::Z, Record("mechanic Z")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(log.Contains("already registered"));
    Press({"P", "Z"});
    EXPECT_EQ(ran, (std::vector<std::string>{"tools P", "mechanic Z"}));
    // The tools' own second registration of a key is still an error.
    EXPECT_FALSE(tools->AddDebugShortcut(DebugKey::Z, Record("tools Z")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(DebugShortcuts, AYieldedKeyRunsTheMechanicsActionOnlyWhenTheToolsHandItOnAndGoesWhenWithdrawn) {
    DebugModeOn();
    // The tools' R hands the key on, as the timeline keys do with no script running.
    tools->AddDebugShortcut(DebugKey::R, [this] {
        ran.push_back("tools R");
        tools->RunYieldedShortcut(DebugKey::R);
    });
    EXPECT_FALSE(tools->RunYieldedShortcut(DebugKey::R)) << "nothing yielded yet";
    EXPECT_FALSE(tools->OfferDebugShortcut(DebugKey::R, Record("mechanic R")));
    // A second mechanic's offer keeps the first one's action.
    EXPECT_FALSE(tools->OfferDebugShortcut(DebugKey::R, Record("other R")));
    Press({"R"});
    EXPECT_EQ(ran, (std::vector<std::string>{"tools R", "mechanic R"}));
    tools->WithdrawYieldedShortcut(DebugKey::R);
    chord->keys = {};
    world->Step(1.0f / 60.0f);
    Press({"R"});
    EXPECT_EQ(ran, (std::vector<std::string>{"tools R", "mechanic R", "tools R"}));
    EXPECT_TRUE(tools->debugShortcuts.contains(DebugKey::R)) << "withdrawing leaves the tools' key";
}

TEST_F(DebugShortcuts, KeysDownInOneFrameRunInRegistrationOrderAndOnlyOnTheFrameTheyWentDown) {
    DebugModeOn();
    tools->AddDebugShortcut(DebugKey::R, Record("R"));
    tools->AddDebugShortcut(DebugKey::P, Record("P"));
    tools->AddDebugShortcut(DebugKey::Z, Record("Z"));
    Press({"P", "Z", "R"});
    EXPECT_EQ(ran, (std::vector<std::string>{"R", "P", "Z"}));
    // A key held down runs once; an unregistered key runs nothing.
    chord->keys = {"P", "X"};
    world->Step(1.0f / 60.0f);
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"R", "P", "Z", "P"}));
}

TEST_F(DebugShortcuts, AnActionMayDropItsOwnKeyAndTheKeyCanBeTakenAgain) {
    DebugModeOn();
    tools->AddDebugShortcut(DebugKey::P, [this] {
        ran.push_back("once");
        tools->RemoveDebugShortcut(DebugKey::P);
    });
    Press({"P"});
    Press({"P"});
    EXPECT_EQ(ran, std::vector<std::string>{"once"});
    EXPECT_TRUE(tools->AddDebugShortcut(DebugKey::P, Record("again")));
    Press({"P"});
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "again"}));
}

TEST_F(DebugShortcuts, NoKeyActsOutsideDebugModeOrBeforeTheFirstContentHasLoaded) {
    tools->AddDebugShortcut(DebugKey::P, Record("P"));
    // Debug mode is on, but no menu, map or content has loaded yet.
    Root::Reach<Root::Switches>().DebugMode(true);
    Press({"P"});
    EXPECT_TRUE(ran.empty());
    // Content loads with the switch off.
    Root::Reach<Root::Switches>().DebugMode(false);
    hub->OnContentLoaded("2_1");
    Press({"P"});
    EXPECT_TRUE(ran.empty());
    // The switch turned on later counts from the next content on.
    Root::Reach<Root::Switches>().DebugMode(true);
    Press({"P"});
    EXPECT_TRUE(ran.empty());
    hub->OnContentLoaded("2_1");
    Press({"P"});
    EXPECT_EQ(ran, std::vector<std::string>{"P"});
    // And off again the same way.
    Root::Reach<Root::Switches>().DebugMode(false);
    hub->OnContentLoaded("map");
    Press({"P"});
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DebugShortcuts, NoKeyActsWhileTheLoadingScreenShowsOrATextFieldTakesTyping) {
    DebugModeOn();
    tools->AddDebugShortcut(DebugKey::D, Record("D"));
    engine::GameObject* ui = world->CreateObject("UI");
    auto* loading = ui->AddComponent<FakeLoadingScreen>();
    auto* typing = ui->AddComponent<FakeTyping>();
    struct Case {
        bool loading, typing, runs;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loading) + " " + std::to_string(c.typing));
        ran.clear();
        loading->visible = c.loading;
        typing->typing = c.typing;
        EXPECT_EQ(tools->AreDebugActionsAvailable(), !c.loading);
        Press({"D"});
        EXPECT_EQ(ran.size(), c.runs ? 1u : 0u);
    }
}

}  // namespace
