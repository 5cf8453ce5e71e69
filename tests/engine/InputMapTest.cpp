#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"

using namespace engine;

namespace {

// One keyboard player that also reads the first pad.
nlohmann::json KeptMap(const nlohmann::json& actions, const nlohmann::json& axes = nlohmann::json::object()) {
    nlohmann::json doc = nlohmann::json::parse(
        R"({"players": [{"id": 0, "name": "Player0", "keyboard": true, "mouse": true, "controller": 0}]})");
    doc["actions"] = actions;
    doc["axes"] = axes;
    return doc;
}

nlohmann::json KeptActions(const char* text) { return nlohmann::json::parse(text); }

struct KeptMapWorld {
    World world;
    Input& in = Input::Of(world);
    InputMap& map = world.Module<InputMap>();
    KeptMapWorld() {
        map.LoadJson(KeptMap(KeptActions(R"({"Submit": [{"key": "Return"}, {"button": "a"}], "Back": [{"key": "Escape"}]})"),
                             KeptActions(R"({"Move": {"deadZone": 0.2, "bindings": [{"keys": ["Left", "Right"]}, {"axis": "leftx"}]}})")),
                     "test map");
    }
    InputMap::Player& P() { return *map.GetPlayer(0); }
    void Step() { world.Step(1.0f / 60.0f); }
};

// Kept names answer exactly as names do, on every frame: keys and a pad going down, held
// and up, a stick inside and outside its dead zone, the pad leaving.
TEST(InputMapRef, KeptNamesAnswerAsNamesDoFrameByFrame) {
    KeptMapWorld m;
    const InputMap::ActionRef submit{"Submit"}, back{"Back"};
    const InputMap::AxisRef move{"Move"};
    m.in.Script().ConnectController(0).KeyDown("Return").Wait().KeyUp("Return").ControllerButton(0, "a", true);
    m.in.Script().ControllerButton(0, "a", false).ControllerAxis(0, "leftx", 0.1f).ControllerAxis(0, "leftx", -0.7f);
    m.in.Script().KeyDown("Right").KeyDown("Escape").ControllerButton(0, "a", true).DisconnectController(0);
    struct Seen {
        bool down, held, up;
    };
    // Submit on each frame, as played above.
    const std::vector<Seen> expected = {{false, false, false}, {true, true, false}, {false, true, false}, {false, false, true},
                                        {true, true, false},   {false, false, true}, {false, false, false}, {false, false, false},
                                        {false, false, false}, {false, false, false}, {true, true, false},  {false, false, false}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        m.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(m.P().GetButtonDown(submit), expected[frame].down);
        EXPECT_EQ(m.P().GetButton(submit), expected[frame].held);
        EXPECT_EQ(m.P().GetButtonUp(submit), expected[frame].up);
        EXPECT_EQ(m.P().GetButtonDown(submit), m.P().GetButtonDown("Submit"));
        EXPECT_EQ(m.P().GetButton(back), m.P().GetButton("Back"));
        EXPECT_FLOAT_EQ(m.P().GetAxis(move), m.P().GetAxis("Move"));
    }
    EXPECT_FALSE(m.P().HasController());
    EXPECT_TRUE(m.P().GetButton(back));
    EXPECT_FLOAT_EQ(m.P().GetAxis(move), 1.0f);  // Right is still held; the pad is gone
}

TEST(InputMapRef, TheStickReadsThroughAKeptAxis) {
    KeptMapWorld m;
    const InputMap::AxisRef move{"Move"};
    m.in.Script().ConnectController(0).ControllerAxis(0, "leftx", 0.1f).ControllerAxis(0, "leftx", -0.7f);
    const std::vector<float> expected = {0, 0, -0.7f};  // inside the dead zone, then out of it
    for (float value : expected) {
        m.Step();
        EXPECT_FLOAT_EQ(m.P().GetAxis(move), value);
    }
}

// With nothing held the actions answer no at once; they answer on the very frame a mouse
// button goes down or comes up, and a key held through the frames keeps its action held.
TEST(InputMapRef, ActionsAnswerOnTheFrameTheMouseButtonChanges) {
    KeptMapWorld m;
    m.map.LoadJson(KeptMap(KeptActions(R"({"Click": [{"mouse": "left"}], "Back": [{"key": "Escape"}]})")), "mouse map");
    const InputMap::ActionRef click{"Click"}, back{"Back"};
    m.in.Script().Wait().Press({10, 10}).Wait().KeyDown("Escape").Release().KeyUp("Escape").Wait();
    struct Seen {
        bool down, held, up, back;
    };
    const std::vector<Seen> expected = {{false, false, false, false}, {true, true, false, false}, {false, true, false, false},
                                        {false, true, false, true},   {false, false, true, true},  {false, false, false, false},
                                        {false, false, false, false}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        m.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        InputMap::Player& p = *m.map.GetPlayer(0);
        EXPECT_EQ(p.GetButtonDown(click), expected[frame].down);
        EXPECT_EQ(p.GetButton(click), expected[frame].held);
        EXPECT_EQ(p.GetButtonUp(click), expected[frame].up);
        EXPECT_EQ(p.GetButton(back), expected[frame].back);
    }
}

// The map loaded again with other bindings (as the controls are rebound): a kept name reads
// the new keys, not the old, and follows an action that went away or came back.
TEST(InputMapRef, AKeptNameFollowsTheBindingsWhenTheyAreLoadedAgain) {
    LogCapture log;
    KeptMapWorld m;
    const InputMap::ActionRef submit{"Submit"}, jump{"Jump"};
    m.in.Script().KeyDown("Return");
    m.Step();
    EXPECT_TRUE(m.P().GetButtonDown(submit));
    EXPECT_FALSE(m.P().GetButtonDown(jump));
    EXPECT_TRUE(log.Contains("Unknown input action 'Jump'", LogLevel::Error));

    m.map.LoadJson(KeptMap(KeptActions(R"({"Submit": [{"key": "Space"}], "Jump": [{"key": "Return"}]})")), "rebound");
    InputMap::Player& p = *m.map.GetPlayer(0);  // players are made anew by a load
    EXPECT_FALSE(p.GetButton(submit)) << "Return no longer submits";
    EXPECT_TRUE(p.GetButton(jump)) << "the action that came is found";
    m.in.Script().KeyUp("Return").KeyDown("Space");
    m.Step();
    EXPECT_TRUE(p.GetButtonUp(jump));
    m.Step();
    EXPECT_TRUE(p.GetButtonDown(submit));

    m.map.LoadJson(KeptMap(KeptActions(R"({"Jump": [{"key": "Space"}]})")), "smaller");
    EXPECT_FALSE(m.map.GetPlayer(0)->GetButton(submit)) << "an action that went away reads as up";
    EXPECT_TRUE(m.map.GetPlayer(0)->GetButton(jump));
    EXPECT_TRUE(log.Contains("Unknown input action 'Submit'", LogLevel::Error));
}

// One kept name read through two worlds' maps reads each its own bindings.
TEST(InputMapRef, AKeptNameReadsTheMapItIsAskedThrough) {
    KeptMapWorld a, b;
    b.map.LoadJson(KeptMap(KeptActions(R"({"Submit": [{"key": "Space"}]})")), "other");
    const InputMap::ActionRef submit{"Submit"};
    a.in.Script().KeyDown("Return");
    b.in.Script().KeyDown("Return");
    a.Step();
    b.Step();
    EXPECT_TRUE(a.P().GetButton(submit));
    EXPECT_FALSE(b.P().GetButton(submit));
    EXPECT_TRUE(a.P().GetButton(submit));
}

TEST(InputMapRef, HasActionAsksQuietly) {
    LogCapture log;
    KeptMapWorld m;
    const InputMap::ActionRef menu{"Menu"}, back{"Back"};
    EXPECT_FALSE(m.P().HasAction(menu));
    EXPECT_TRUE(m.P().HasAction(back));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
