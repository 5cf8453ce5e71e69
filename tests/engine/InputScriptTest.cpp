/*
 * Follows input scripts from text to effect: parsing into actions or numbered errors, playing them
 * in a simulated UI world, and whole runs of the engine that write pictures and layout files. In
 * the playing tests the scene is built first, then Start parses the text and hands it to a player,
 * and stepping the world lets the player feed the input module. A line that fails is kept in
 * FailedLines, and in a headless run it also requests the end of the run with exit code 1. The run
 * tests write the script to a temporary folder, boot a small scene through Runner::Run and read
 * the results back from disk. Frame counts throughout rest on 60 steps a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "UiTestWorld.h"
#include "engine/app/InputScriptPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/app/Runner.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/Xvfb.h"

using namespace engine;
using namespace enginetest;

namespace {

using Kind = InputScriptAction::Kind;

// One line and the action it should give. Values that a kind has no use for are expected to stay 0
// or empty, so a parser that fills the wrong field is noticed.
struct GoodLine {
    const char* text;
    Kind kind;
    std::string name;
    float seconds, x, y;
};

// For click-if and wait-for the last word is the seconds and everything between is the name, so
// "click-if Skip Intro 0" gives the name "Skip Intro" and 0 seconds. Blanks around a name are
// dropped, and a comment after it too.
TEST(InputScriptParse, ReadsEveryActionWithItsLine) {
    const std::vector<GoodLine> cases = {
        {"click completeButton", Kind::Click, "completeButton", 0, 0, 0},
        {"  click   Play Button  ", Kind::Click, "Play Button", 0, 0, 0},
        {"click-if tutorialOk 2.5", Kind::ClickIf, "tutorialOk", 2.5f, 0, 0},
        {"click-if Skip Intro 0", Kind::ClickIf, "Skip Intro", 0, 0, 0},
        {"wait-for SummaryContinueButton 150", Kind::WaitFor, "SummaryContinueButton", 150, 0, 0},
        {"wait-for Summary Popup 0.5 # the level's end", Kind::WaitFor, "Summary Popup", 0.5f, 0, 0},
        {"key back", Kind::Key, "back", 0, 0, 0},
        {"tap 10 20.5", Kind::Tap, "", 0, 10, 20.5f},
        {"tap -1 +3", Kind::Tap, "", 0, -1, 3},
        {"wait 0.25", Kind::Wait, "", 0.25f, 0, 0},
        {"wait 3 # the intro", Kind::Wait, "", 3, 0, 0},
        {"\tkey Return\r", Kind::Key, "Return", 0, 0, 0},
        {"pad dpright", Kind::Pad, "dpright", 0, 0, 0},
        {"stick 0.5 -1 0.75", Kind::Stick, "", 0.75f, 0.5f, -1},
        {"stick 0 1 0", Kind::Stick, "", 0, 0, 1},
        {"type Ada Lovelace", Kind::Type, "Ada Lovelace", 0, 0, 0},
        {"type   Zo\xC3\xAB  # the name", Kind::Type, "Zo\xC3\xAB", 0, 0, 0},
        {"screenshot shots/menu.png", Kind::Screenshot, "shots/menu.png", 0, 0, 0},
        {"screenshot /tmp/the map.png", Kind::Screenshot, "/tmp/the map.png", 0, 0, 0},
        {"layout shots/menu.json", Kind::Layout, "shots/menu.json", 0, 0, 0},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript script = InputScript::Parse(std::string("# header\n\n") + c.text);
        ASSERT_TRUE(script.Ok()) << script.errors.front();
        ASSERT_EQ(script.actions.size(), 1u);
        const InputScriptAction& a = script.actions[0];
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.line, 3);
        EXPECT_EQ(a.name, c.name);
        EXPECT_FLOAT_EQ(a.seconds, c.seconds);
        EXPECT_FLOAT_EQ(a.x, c.x);
        EXPECT_FLOAT_EQ(a.y, c.y);
    }
}

// Every malformed drag line gives this same text, whether a name is missing, empty, left over or
// badly quoted.
constexpr const char* kDragNeedsTwo = "\"drag\" needs two names FROM TO (a name with blanks in double quotes)";

// Quotes are needed just for names with blanks, and the quotes themselves do not become part of
// the name. Brackets and commas inside them are plain characters.
TEST(InputScriptParse, DragTakesTwoNamesEachAWordOrQuoted) {
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"drag apple1 basket", "apple1", "basket"},
        {"drag \"NORMAL_Node [2, 3]\" \"Cell [4, 0]\"", "NORMAL_Node [2, 3]", "Cell [4, 0]"},
        {"  drag   coin   \"Cell [0, 0]\"  # onto the corner", "coin", "Cell [0, 0]"},
    };
    for (const auto& [line, from, to] : cases) {
        SCOPED_TRACE(line);
        InputScript script = InputScript::Parse(line);
        ASSERT_TRUE(script.Ok()) << script.errors.front();
        ASSERT_EQ(script.actions.size(), 1u);
        EXPECT_EQ(script.actions[0].kind, Kind::Drag);
        EXPECT_EQ(script.actions[0].name, from);
        EXPECT_EQ(script.actions[0].target, to);
    }
}

TEST(InputScriptParse, ReportsEachBadLineByNumberAndKeepsNoHalfScript) {
    // Numbers must be finite and fill the whole field: "nan", the overflowing "1e999" and "2 3"
    // are all refused, and the message quotes the text that was found. Action words are matched
    // with their case, so "Click" is unknown.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"jump Hero", "unknown action \"jump\""},
        {"Click Play", "unknown action \"Click\""},
        {"click", "\"click\" needs a name"},
        {"key   # nothing", "\"key\" needs a name"},
        {"click-if 3", "\"click-if\" needs a name and seconds"},
        {"click-if Ok soon", "\"click-if\" needs seconds of 0 or more, not \"soon\""},
        {"click-if Ok -1", "\"click-if\" needs seconds of 0 or more, not \"-1\""},
        {"wait-for 3", "\"wait-for\" needs a name and seconds"},
        {"wait-for Ok", "\"wait-for\" needs a name and seconds"},
        {"wait-for Ok later", "\"wait-for\" needs seconds of 0 or more, not \"later\""},
        {"wait-for Ok -2", "\"wait-for\" needs seconds of 0 or more, not \"-2\""},
        {"wait", "\"wait\" needs seconds of 0 or more, not \"\""},
        {"wait nan", "\"wait\" needs seconds of 0 or more, not \"nan\""},
        {"wait 1e999", "\"wait\" needs seconds of 0 or more, not \"1e999\""},
        {"wait 2 3", "\"wait\" needs seconds of 0 or more, not \"2 3\""},
        {"tap 5", "\"tap\" needs two numbers X Y"},
        {"tap 5 6 7", "\"tap\" needs two numbers X Y"},
        {"tap x 6", "\"tap\" needs two numbers X Y"},
        {"pad", "\"pad\" needs a name"},
        {"stick 1 0", "\"stick\" needs three numbers X Y SECONDS"},
        {"stick 1 0 1 2", "\"stick\" needs three numbers X Y SECONDS"},
        {"stick 1.5 0 1", "\"stick\" needs X and Y from -1 to 1 and seconds of 0 or more"},
        {"stick 0 -2 1", "\"stick\" needs X and Y from -1 to 1 and seconds of 0 or more"},
        {"stick 0 1 -1", "\"stick\" needs X and Y from -1 to 1 and seconds of 0 or more"},
        {"type", "\"type\" needs a text"},
        {"type  # only a comment", "\"type\" needs a text"},
        {"type Zo\xC3", "\"type\" needs UTF-8 text"},          // cut short
        {"type \xC0\xAF", "\"type\" needs UTF-8 text"},        // overlong "/"
        {"type \xED\xA0\x80", "\"type\" needs UTF-8 text"},    // a surrogate
        {"type \xF4\x90\x80\x80", "\"type\" needs UTF-8 text"},  // past U+10FFFF
        {"screenshot", "\"screenshot\" needs a file"},
        {"layout", "\"layout\" needs a file"},
        {"drag apple1", kDragNeedsTwo},
        {"drag a b c", kDragNeedsTwo},
        {"drag \"Cell [1, 2] b", kDragNeedsTwo},   // the quote is never closed
        {"drag \"\" b", kDragNeedsTwo},           // an empty name
        {"drag \"a\"b c", kDragNeedsTwo},         // a quote glued to a word
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        // The bad line sits between two good ones, the first ended by a carriage return and a
        // newline. A single error with number 2 shows that this pair counts as one line end and
        // that the neighbours raise nothing.
        InputScript script = InputScript::Parse(std::string("wait 1\r\n") + line + "\nclick Ok");
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0], std::string("line 2: ") + why);
        EXPECT_FALSE(script.Ok());
    }
}

TEST(InputScriptParse, EmptyTextsAndCommentsHoldNoActions) {
    // An empty script is valid: no errors and no actions, also when the last line has no newline.
    for (const char* text : {"", "\n\n", "# only a comment", "   \t\r\n#x\n"}) {
        InputScript script = InputScript::Parse(text);
        EXPECT_TRUE(script.Ok());
        EXPECT_TRUE(script.actions.empty());
    }
}

TEST(InputScriptParse, MissingFileIsAProblemNotAScript) {
    std::string problem;
    // Load gives a false result and puts the reason into problem.
    EXPECT_FALSE(InputScript::Load("/no/such/dir/script.txt", problem));
    EXPECT_NE(problem.find("not found"), std::string::npos);
}

// A UI world playing a script through the real input module and event system.
struct ScriptWorld : UiWorld {
    // Null until Start has run, so tests may look at the player only after it.
    std::shared_ptr<InputScriptPlayer> player;

    // The button shares its object with a picture, which gives it an area on the screen; the
    // position is counted from the centre.
    Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size = {200, 100}, GameObject* parent = nullptr) {
        return Picture(name, pos, size, parent)->GetGameObject().AddComponent<Button>();
    }
    // The return type must be void because the ASSERT macros return from the function they stand
    // in. They leave only Start, not the calling test, so a text that does not parse leaves the
    // player null.
    void Start(const std::string& text) {
        InputScript script = InputScript::Parse(text);
        ASSERT_TRUE(script.Ok());
        RenderSystem::Of(world).Build();
        player = InputScriptPlayer::Start(world, std::move(script));
        ASSERT_TRUE(player);
    }
    // Steps until the script is done or the frames run out; the frames stepped.
    int RunScript(int maxFrames = 60 * 70) {
        // The default bound is 70 seconds of frames, 4200, which lies above the sixty seconds
        // after which a click gives up. A test whose script may run longer passes its own bound.
        int frames = 0;
        // A failed line in a headless run requests a quit, so that is checked beside Done;
        // otherwise the loop would go on to the bound.
        while (!player->Done() && !world.QuitRequested() && frames < maxFrames) {
            Step();
            ++frames;
        }
        // One further frame follows the end of the script and is left out of the returned count.
        Step();
        return frames;
    }
};

TEST(InputScriptPlayer, ClickPressesAndReleasesAtTheObjectsCentre) {
    ScriptWorld ui;
    Button* button = ui.MakeButton("completeButton", {150, -80});
    ui.MakeButton("otherButton", {-300, 0});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ui.Start("click completeButton");
    ui.RunScript();
    EXPECT_EQ(clicks, 1);
    // Positions are counted from the screen's centre at (640, 320), so the button at (150, -80) is
    // pressed at pixel (790, 240).
    EXPECT_EQ(Input::Of(ui.world).MousePosition(), Vec2(640 + 150, 320 - 80));
    EXPECT_TRUE(ui.player->FailedLines().empty());
}

TEST(InputScriptPlayer, ClickWaitsForTheObjectToBeActiveInteractableAndUncovered) {
    ScriptWorld ui;
    Button* button = ui.MakeButton("okButton", {0, 0});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->interactable = false;
    // The cover spans x from -10 to 110, so it hides the button's centre while the button's left
    // part stays free. The click must still wait, since it aims at the centre.
    Image* cover = ui.Picture("cover", {50, 0}, {120, 60});  // drawn over the button's centre
    GameObject* later = ui.Box("laterParent", {0, 0}, {10, 10});
    later->SetActive(false);
    Button* hidden = ui.MakeButton("laterButton", {-400, 100}, {100, 50}, later);
    int hiddenClicks = 0;
    hidden->onClick.Add([&] { ++hiddenClicks; });

    // The lines play in order: the second click cannot be tried before the first has happened,
    // although both objects exist from the start.
    ui.Start("click okButton\nclick laterButton");
    // Half a second for each obstacle stays far below the sixty-second limit, so the waiting line
    // cannot fail in between.
    for (int i = 0; i < 30; ++i) ui.Step();
    EXPECT_EQ(clicks, 0);  // not interactable
    button->interactable = true;
    for (int i = 0; i < 30; ++i) ui.Step();
    EXPECT_EQ(clicks, 0);  // covered
    cover->GetGameObject().SetActive(false);
    for (int i = 0; i < 30; ++i) ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hiddenClicks, 0);  // its parent is inactive
    later->SetActive(true);
    ui.RunScript();
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_TRUE(ui.player->FailedLines().empty());
    EXPECT_FALSE(ui.world.QuitRequested());
}

TEST(InputScriptPlayer, ClickThatCannotHappenIsReportedAndEndsAHeadlessRunWithOne) {
    ScriptWorld ui;
    ui.MakeButton("elsewhere", {0, 0});
    ui.Start("wait 1\nclick noSuchButton\nclick elsewhere");
    const int frames = ui.RunScript();
    EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{2});
    EXPECT_TRUE(ui.world.QuitRequested());
    EXPECT_EQ(ui.world.ExitCode(), 1);
    // A second of waiting, then sixty of trying.
    EXPECT_NEAR(frames, 61 * 60, 3);
}

TEST(InputScriptPlayer, AStoppedGameClockCannotHoldAScriptForEver) {
    ScriptWorld ui;
    // With a scale of 0 game time never advances, so a limit counted in game time would not be
    // reached.
    ui.world.GetTime().SetTimeScale(0);
    ui.Start("click noSuchButton");
    // The bound is twice the sixty-second limit. If the player did not give up by itself, the loop
    // would end here with no failed line and the next check would catch it.
    ui.RunScript(60 * 120);
    EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{1});
    EXPECT_EQ(ui.world.ExitCode(), 1);
}

TEST(InputScriptPlayer, ClickIfSkipsAfterItsSecondsAndGoesOn) {
    ScriptWorld ui;
    Button* next = ui.MakeButton("nextButton", {0, 0});
    int clicks = 0;
    next->onClick.Add([&] { ++clicks; });
    // Nothing bears the first name, so the line waits its 2 seconds, about 120 frames, and is then
    // skipped without counting as a failure.
    ui.Start("click-if tutorialButton 2\nclick nextButton");
    const int frames = ui.RunScript();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.player->FailedLines().empty());
    EXPECT_NEAR(frames, 2 * 60, 3);
}

TEST(InputScriptPlayer, ClickIfClicksWhatAppearsInTime) {
    ScriptWorld ui;
    Button* tutorial = ui.MakeButton("tutorialButton", {0, 0});
    tutorial->GetGameObject().SetActive(false);
    int clicks = 0;
    tutorial->onClick.Add([&] { ++clicks; });
    ui.Start("click-if tutorialButton 5");
    // One second of the five passes before the button is switched on, so the line is still waiting
    // for it.
    for (int i = 0; i < 60; ++i) ui.Step();
    tutorial->GetGameObject().SetActive(true);
    ui.RunScript();
    EXPECT_EQ(clicks, 1);
}

// A wait-for ends on the frame its object could be clicked, presses nothing, and the next line
// goes on at once; it may wait longer than the other lines' limit.
TEST(InputScriptPlayer, WaitForEndsWhenItsObjectCouldBeClickedAndPressesNothing) {
    ScriptWorld ui;
    Button* summary = ui.MakeButton("SummaryContinueButton", {0, 0});
    summary->GetGameObject().SetActive(false);
    Button* after = ui.MakeButton("afterButton", {-400, 100}, {100, 50});
    int summaryClicks = 0, afterClicks = 0;
    summary->onClick.Add([&] { ++summaryClicks; });
    after->onClick.Add([&] { ++afterClicks; });
    ui.Start("wait-for SummaryContinueButton 150\nclick afterButton");
    // 5400 frames are 90 seconds: past the sixty a click is given, but within the 150 this line
    // asks for.
    for (int i = 0; i < 60 * 90; ++i) ui.Step();
    EXPECT_EQ(afterClicks, 0) << "the line waits past the sixty seconds of a click";
    EXPECT_TRUE(ui.player->FailedLines().empty());
    summary->GetGameObject().SetActive(true);
    const int frames = ui.RunScript();
    EXPECT_EQ(summaryClicks, 0);
    EXPECT_EQ(afterClicks, 1);
    // The bound leaves room for noticing the object and for the press and release of the next
    // line, but not for any pause between the lines.
    EXPECT_LE(frames, 4) << "the next line starts as soon as the object is there";
    EXPECT_TRUE(ui.player->FailedLines().empty());
}

// Not there in time, it fails like a click that cannot happen: with the game clock running, or
// stopped (real time counts then), or there but covered or not interactable.
TEST(InputScriptPlayer, WaitForThatIsNotMetInItsSecondsFailsTheRun) {
    // Each case differs in why the object cannot be clicked; timeScale 0 also stops game time, and
    // interactable matters only where the button is there.
    struct Case {
        const char* name;
        float timeScale;
        bool there, covered, interactable;
    };
    const Case cases[] = {
        {"never there", 1, false, false, true},
        {"the clock stands still", 0, false, false, true},
        {"there under a cover", 1, true, true, true},
        {"there but not interactable", 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptWorld ui;
        ui.world.GetTime().SetTimeScale(c.timeScale);
        if (c.there) {
            Button* button = ui.MakeButton("okButton", {0, 0});
            button->interactable = c.interactable;
            // The cover is 300 by 200 over a button of 200 by 100, so no part of the button stays
            // free.
            if (c.covered) ui.Picture("cover", {0, 0}, {300, 200});
        }
        LogCapture log;
        ui.Start("wait-for okButton 3\nwait 1");
        const int frames = ui.RunScript();
        EXPECT_TRUE(log.Contains("Input script line 1: \"okButton\" did not come within 3 seconds"));
        EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{1});
        EXPECT_EQ(ui.world.ExitCode(), 1);
        EXPECT_NEAR(frames, 3 * 60, 3);
    }
}

TEST(InputScriptPlayer, WaitCountsGameTime) {
    ScriptWorld ui;
    Button* button = ui.MakeButton("b", {0, 0});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // At half speed one second of game time takes 120 frames. After 110 the tap must not have
    // happened, and after 130 it must have.
    ui.world.GetTime().SetTimeScale(0.5f);
    // The tap goes to the screen's centre, where the button stands.
    ui.Start("wait 1\ntap 640 320");
    for (int i = 0; i < 110; ++i) ui.Step();
    EXPECT_EQ(clicks, 0);  // half a second of game time a second
    for (int i = 0; i < 20; ++i) ui.Step();
    EXPECT_EQ(clicks, 1);
}

// A wait is game time, so a stopped clock would hold it for ever: the real time the clock
// stands still counts towards the limit, and only that.
TEST(InputScriptPlayer, AWaitFailsOnlyAfterSixtySecondsOfAStoppedClock) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<float> scales;  // time scale of each 10 s of real time; the last one holds
        int failedAfterSeconds;     // -1: the wait ends well
    };
    // The failing times add up from the stopped stretches alone. In the last case 30 seconds stand
    // still, 10 run and 30 more stand still, so the sixtieth stopped second falls at 70. In the
    // second, the 10 running seconds come before the sixty.
    const Case cases[] = {
        {"paused throughout", "wait 100", {0}, 60},
        {"paused after a click-if", "click-if nothing 1\nwait 100", {1, 0}, 70},
        {"a running clock waits longer than the limit", "wait 100", {1}, -1},
        {"slow motion", "wait 40", {0.5f}, -1},
        {"paused in two stretches", "wait 100", {0, 0, 0, 1, 0, 0, 0}, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptWorld ui;
        ui.Start(c.script);
        int frames = 0;
        // The bound of 200 seconds leaves room for the longest wait that ends well: "wait 100" at
        // full speed takes 100 seconds, and "wait 40" at half speed takes 80.
        while (!ui.player->Done() && !ui.world.QuitRequested() && frames < 60 * 200) {
            // A stretch is 600 frames. With scales {1, 0}, frames 0 to 599 use index 0, and from
            // frame 600 on index 1 is held by the minimum, however long the run lasts.
            const size_t stretch = std::min(static_cast<size_t>(frames / 600), c.scales.size() - 1);
            ui.world.GetTime().SetTimeScale(c.scales[stretch]);
            ui.Step();
            ++frames;
        }
        // A wait that ends well is checked apart: the script must be done without a quit request,
        // not merely stopped by the loop's bound.
        if (c.failedAfterSeconds < 0) {
            EXPECT_TRUE(ui.player->FailedLines().empty());
            EXPECT_FALSE(ui.world.QuitRequested());
            EXPECT_TRUE(ui.player->Done());
            continue;
        }
        // In each failing case the last line is the one that fails, so its number is the count of
        // newlines plus one: "click-if nothing 1\nwait 100" gives 2.
        EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{static_cast<int>(std::count(c.script, c.script + std::strlen(c.script), '\n')) + 1});
        EXPECT_EQ(ui.world.ExitCode(), 1);
        EXPECT_NEAR(frames, c.failedAfterSeconds * 60, 3);
    }
}

TEST(InputScriptPlayer, TapPressesAtAScreenPixel) {
    ScriptWorld ui;
    Button* left = ui.MakeButton("left", {-300, 0});
    Button* right = ui.MakeButton("right", {300, 0});
    int l = 0, r = 0;
    left->onClick.Add([&] { ++l; });
    right->onClick.Add([&] { ++r; });
    // Pixel 940 is 640 + 300, the right button's centre. Two equal taps must make two clicks, so
    // the first is released before the second presses; the tap at (5, 5) meets neither button.
    ui.Start("tap 940 320\ntap 940 320\ntap 5 5");
    ui.RunScript();
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 2);
}

// Watches one key's edges.
struct KeyWatch {
    std::vector<std::string> edges;
    // Down and up are asked separately, so a press and a release in the same frame would both be
    // recorded, in that order.
    void Read(Input& in, int code) {
        if (in.GetKeyDown(code)) edges.push_back("down");
        if (in.GetKeyUp(code)) edges.push_back("up");
    }
};

TEST(InputScriptPlayer, KeyPressesAnInputMapActionOrAKeyByName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"key Back", "Escape"},         // the input map's action, its first key
        {"key action down", "Return"},  // actions match ignoring case
        {"key Space", "Space"},         // a key by its name
    };
    for (const auto& [line, key] : cases) {
        SCOPED_TRACE(line);
        ScriptWorld ui;
        ui.Start(line);
        KeyWatch watch;
        Input& in = Input::Of(ui.world);
        // The watched key is the one the line should lead to, not the word written in the script,
        // so the case checks how a name is turned into a key.
        const int code = Input::KeyCode(key);
        // An edge is true for a single frame, so it is read from the polled event on every frame
        // instead of after the run.
        in.polled.Add([&] { watch.Read(in, code); });
        ui.RunScript();
        EXPECT_EQ(watch.edges, (std::vector<std::string>{"down", "up"}));
        EXPECT_TRUE(ui.player->FailedLines().empty());
    }
}

TEST(InputScriptPlayer, UnknownKeyIsReportedByLine) {
    ScriptWorld ui;
    // The "wait 0" in front puts the failing line at number 2, which tells a true line number from
    // a constant 1.
    ui.Start("wait 0\nkey NoSuchKeyOrAction");
    ui.RunScript();
    EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{2});
    EXPECT_EQ(ui.world.ExitCode(), 1);
}

TEST(InputScriptPlayer, PadPressesAndReleasesAButtonOfControllerZeroConnectingItFirst) {
    ScriptWorld ui;
    Input& in = Input::Of(ui.world);
    const int code = Input::ControllerButtonCode("dpright");
    std::vector<std::string> edges;
    in.polled.Add([&] {
        if (in.GetControllerButtonDown(0, code)) edges.push_back("down");
        if (in.GetControllerButtonUp(0, code)) edges.push_back("up");
    });
    // No pad is connected before the script plays, so the connection checked at the end comes from
    // the "pad" line.
    EXPECT_FALSE(in.ControllerConnected(0));
    ui.Start("pad dpright\npad dpright");
    ui.RunScript();
    EXPECT_TRUE(in.ControllerConnected(0));
    // The same button twice must give two whole presses: without a release between them the second
    // line would show no new edge.
    EXPECT_EQ(edges, (std::vector<std::string>{"down", "up", "down", "up"}));
    EXPECT_TRUE(ui.player->FailedLines().empty());
}

TEST(InputScriptPlayer, StickHoldsTheLeftStickForItsSecondsThenCentresIt) {
    ScriptWorld ui;
    Input& in = Input::Of(ui.world);
    const int x = Input::ControllerAxisCode("leftx"), y = Input::ControllerAxisCode("lefty");
    int held = 0;
    float lastX = 0, lastY = 0;
    in.polled.Add([&] {
        // Counts frames through the x axis, which is held at 0.5 and is 0 before and after the
        // hold.
        if (in.GetControllerAxis(0, x) != 0) ++held;
        lastX = in.GetControllerAxis(0, x);
        lastY = in.GetControllerAxis(0, y);
    });
    ui.Start("stick 0.5 1 0.5");
    // Ten frames lie well inside the hold of about 30, so the stick is read while it is still
    // pushed.
    for (int i = 0; i < 10; ++i) ui.Step();
    // The script's y of 1 reaches the pad as -1, while x keeps its sign.
    EXPECT_FLOAT_EQ(lastX, 0.5f);
    EXPECT_FLOAT_EQ(lastY, -1);  // pads report y down
    ui.RunScript();
    EXPECT_NEAR(held, 30, 2);  // half a second at 60 frames a second
    EXPECT_FLOAT_EQ(lastX, 0);
    EXPECT_FLOAT_EQ(lastY, 0);
}

TEST(InputScriptPlayer, UnknownPadButtonIsReportedByLine) {
    ScriptWorld ui;
    // As with keys, the name is refused when the line is played and not by the parser: Start
    // accepts this text.
    ui.Start("wait 0\npad trigger9");
    ui.RunScript();
    EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{2});
    EXPECT_EQ(ui.world.ExitCode(), 1);
}

// A world object that counts the presses its collider takes.
class Crate : public Component, public Pointer2DListener {
public:
    int presses = 0;
    // Counts whole clicks, a press and release on the same object, and not bare presses.
    void OnMouseUpAsButton() override { ++presses; }
};

TEST(InputScriptPlayer, ClickReachesAWorldObjectThroughItsColliderUnlessUiCoversIt) {
    ScriptWorld ui;
    GameObject* cam = ui.world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 3.2f;  // 100 pixels a unit on a 640-pixel height
    GameObject* crate = ui.world.CreateObject("crate");
    crate->GetTransform().SetPosition({2, -1, 0});
    crate->AddComponent<BoxCollider2D>();
    Crate* counter = crate->AddComponent<Crate>();
    // At 100 pixels a unit the crate at (2, -1) shows 200 pixels right of the centre and 100 below
    // it, just where this panel is placed.
    Image* panel = ui.Picture("panel", {200, -100}, {80, 80});  // over the crate's centre

    ui.Start("click crate");
    // Twenty frames are enough for an uncovered click, so a count of 0 means the line is waiting
    // for the panel to go.
    for (int i = 0; i < 20; ++i) ui.Step();
    EXPECT_EQ(counter->presses, 0);
    panel->GetGameObject().SetActive(false);
    ui.RunScript();
    EXPECT_EQ(counter->presses, 1);
    // The press lands at (640 + 200, 320 - 100), the crate's world position put through the main
    // camera.
    EXPECT_EQ(Input::Of(ui.world).MousePosition(), Vec2(840, 220));
}

// A world object that records where the pointer was, frame by frame, while it held a press.
class Handle : public Component, public Pointer2DListener {
public:
    bool held = false;
    // Counts releases that reach this object; tests compare it with 1 for a whole drag and with 0
    // for one that never began.
    int releases = 0;
    std::vector<Vec2> path;
    void OnMouseDown() override { held = true; }
    void OnMouseUp() override {
        held = false;
        ++releases;
    }
    // Records a point on every frame between press and release, so the length of path also
    // measures how long the drag was held.
    void Update() override {
        if (held) path.push_back(Input::Of(GetWorld()).MousePosition());
    }
};

struct DragWorld : ScriptWorld {
    Handle* handle = nullptr;
    // At 100 pixels a unit around the centre (640, 320), the piece at (-1, 0) shows at pixel (540,
    // 320) and the cell at (2, 1) at (840, 420). The drag tests rely on these places.
    DragWorld() {
        GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->orthographicSize = 3.2f;  // 100 pixels a unit
        GameObject* piece = world.CreateObject("NORMAL_Node [0, 0]");
        piece->GetTransform().SetPosition({-1, 0, 0});
        piece->AddComponent<BoxCollider2D>();
        handle = piece->AddComponent<Handle>();
        // The target needs no collider and may sit under the piece's layer.
        world.CreateObject("Cell [3, 0]")->GetTransform().SetPosition({2, 1, 0});
    }
};

TEST(InputScriptPlayer, DragPressesOnFromMovesToToOverItsGameTimeAndReleases) {
    DragWorld ui;
    ui.Start("drag \"NORMAL_Node [0, 0]\" \"Cell [3, 0]\"");
    ui.RunScript();
    EXPECT_TRUE(ui.player->FailedLines().empty());
    EXPECT_EQ(ui.handle->releases, 1);
    const Vec2 from{540, 320}, to{840, 420};
    // Fewer than three points could not show a movement between the two ends, so a jump from one
    // object to the other fails here.
    ASSERT_GE(ui.handle->path.size(), 3u);
    EXPECT_EQ(Input::Of(ui.world).MousePosition(), to);
    // Every step lies on the line between the centres and moves on, never back.
    float last = -1;
    for (const Vec2& p : ui.handle->path) {
        // The share of the way covered, from 0 at the piece to 1 at the cell. At x = 690 it is 150
        // / 300 = 0.5, and y must then be 370.
        const float k = (p.x - from.x) / (to.x - from.x);
        EXPECT_NEAR(p.y, from.y + (to.y - from.y) * k, 0.01f);
        EXPECT_GE(k, last);
        last = k;
    }
    // Held for the drag's time at the fixed frame step, give or take the frames at its ends.
    const float heldSeconds = static_cast<float>(ui.handle->path.size()) * ui.world.GetTime().DeltaTime();
    // The tolerance is three frame steps, for the frames on which the press and the release fall.
    EXPECT_NEAR(heldSeconds, InputScript::kDragSeconds, 3 * ui.world.GetTime().DeltaTime());
}

TEST(InputScriptPlayer, DragReachesRectanglesLaidOutInTheWorldThroughTheMainCamera) {
    // A board outside every canvas: its area is a rectangle, and so are its piece (with a
    // collider and no UI handler) and its cell (with neither).
    DragWorld ui;
    GameObject* area = ui.world.CreateObject("Board", nullptr, true);
    // The board is 4 by 2 units around (1, -1), so it reaches from -1 to 3 in x and from -2 to 0
    // in y.
    area->GetRectTransform()->SetSizeDelta({4, 2});
    area->GetTransform().SetPosition({1, -1, 0});
    // Ties a unit square to the board's top-left corner, so that the anchored positions below
    // count right and down from there. The piece's (0.5, -0.5) becomes the world point (-0.5,
    // -0.5), which is pixel (590, 270).
    auto corner = [](RectTransform& rect) {
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta({1, 1});
    };
    GameObject* piece = ui.world.CreateObject("NORMAL_Node [1, 0]", area, true);
    corner(*piece->GetRectTransform());
    piece->GetRectTransform()->SetAnchoredPosition({0.5f, -0.5f});
    piece->AddComponent<BoxCollider2D>();
    // This hides the handle that DragWorld gave its own piece, which is still in the scene; the
    // checks below must read the board's piece.
    Handle* handle = piece->AddComponent<Handle>();
    GameObject* cell = ui.world.CreateObject("Cell [2, 1]", area, true);
    corner(*cell->GetRectTransform());
    cell->GetRectTransform()->SetAnchoredPosition({2.5f, -1.5f});

    ui.Start("drag \"NORMAL_Node [1, 0]\" \"Cell [2, 1]\"");
    ui.RunScript();
    EXPECT_TRUE(ui.player->FailedLines().empty());
    EXPECT_EQ(handle->releases, 1);
    // The area's top-left corner is at (-1, 0): the pointer went from the piece's centre at
    // (-0.5, -0.5) to the cell's at (1.5, -1.5), at 100 pixels a unit.
    const Vec2 from{590, 270}, to{790, 170};
    ASSERT_FALSE(handle->path.empty());
    for (const Vec2& p : handle->path) {
        const float k = (p.x - from.x) / (to.x - from.x);
        EXPECT_GE(k, 0);
        EXPECT_NEAR(p.y, from.y + (to.y - from.y) * k, 0.01f);
    }
    EXPECT_EQ(Input::Of(ui.world).MousePosition(), to);
}

TEST(InputScriptPlayer, DragThatCannotStartIsReportedWithItsLine) {
    // One case lacks the object to drag, the other the place to drag it to. Neither may end in a
    // release on the piece, so a missing target must not lead to a drag that goes halfway.
    for (const char* line : {"drag missing \"Cell [3, 0]\"", "drag \"NORMAL_Node [0, 0]\" nowhere"}) {
        SCOPED_TRACE(line);
        DragWorld ui;
        ui.Start(std::string("wait 0\n") + line);
        ui.RunScript();
        EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{2});
        EXPECT_EQ(ui.world.ExitCode(), 1);
        EXPECT_EQ(ui.handle->releases, 0);
    }
}

// A name field and a second field beside it.
struct FieldsWorld : ScriptWorld {
    // Both pointers are set in the constructor. The listener below sits on name alone, so ends
    // holds nothing about the other field.
    InputField* name = nullptr;
    InputField* other = nullptr;
    std::vector<std::string> ends;

    FieldsWorld() {
        name = MakeField("nameField", {0, 100});
        other = MakeField("otherField", {0, -100});
        name->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
    }
    InputField* MakeField(const std::string& fieldName, Vec2 pos) {
        // The field is a picture that can be clicked, with its text on a child object;
        // textComponent joins the two.
        GameObject* field = Picture(fieldName, pos, {300, 50})->gameObject();
        Text* text = Box(fieldName + "Text", {0, 0}, {280, 40}, field)->AddComponent<Text>();
        auto* input = field->AddComponent<InputField>();
        input->textComponent = text;
        return input;
    }
};

TEST(InputScriptPlayer, TypeFillsTheFocusedFieldAloneAsTypedText) {
    FieldsWorld ui;
    // The second "type" adds to what the first one wrote, and Return closes the edit. The listener
    // must therefore see the whole text once, not once for each line.
    ui.Start("click nameField\ntype Zo\xC3\xAB Rivers\ntype !\nkey Return");
    ui.RunScript();
    EXPECT_EQ(ui.name->text, "Zo\xC3\xAB Rivers!");
    EXPECT_EQ(ui.ends, std::vector<std::string>{"Zo\xC3\xAB Rivers!"});
    EXPECT_EQ(ui.other->text, "");
    EXPECT_TRUE(ui.player->FailedLines().empty());
}

TEST(InputScriptPlayer, TypeWithNoFocusedFieldGoesNowhereAndTheScriptGoesOn) {
    FieldsWorld ui;
    LogCapture log;
    ui.Start("type Lost\nclick otherField\ntype Found");
    ui.RunScript();
    EXPECT_EQ(ui.name->text, "");
    EXPECT_EQ(ui.other->text, "Found");
    EXPECT_TRUE(log.Contains("Input script line 1: no input field takes text"));
    EXPECT_TRUE(ui.player->FailedLines().empty());
    EXPECT_EQ(ui.world.ExitCode(), 0);
}

TEST(InputScriptPlayer, ScreenshotWithoutADrawnFrameIsReportedNotTaken) {
    // This world is stepped without a renderer. The layout line fails in the same way as the
    // picture does, since it too needs a drawn frame.
    for (const char* line : {"screenshot shot.png", "layout shot.json"}) {
        SCOPED_TRACE(line);
        ScriptWorld ui;
        LogCapture log;
        ui.Start(line);
        ui.RunScript();
        EXPECT_EQ(ui.player->FailedLines(), std::vector<int>{1});
        EXPECT_TRUE(log.Contains("Input script line 1: no frame is drawn", LogLevel::Error));
    }
}

// Which frames a headless run must draw for its screenshot lines: those after which the next
// frame's lines may reach one.
TEST(InputScriptPlayer, SaysWhenTheNextFramesLinesMayTakeAScreenshot) {
    struct Case {
        const char* script;
        bool headless;
        bool due;
    };
    // The answer is yes when the lines before the shot might all be over within the coming frame:
    // a wait may run out and a click-if may be skipped. A line that presses, types or holds the
    // stick needs a frame of its own, and headless a line that fails ends the run before the shot.
    const std::vector<Case> cases = {
        {"screenshot a.png", true, true},
        {"wait 5\nclick-if nothing 3\nscreenshot a.png", true, true},
        // It presses nothing: the shot may come in the frame the object does.
        {"wait-for nothing 3\nscreenshot a.png", true, true},
        {"tap 5 5\nscreenshot a.png", true, false},
        {"type Mia\nscreenshot a.png", true, false},
        {"stick 1 0 1\nscreenshot a.png", true, false},
        {"click nothing\nscreenshot a.png", true, false},
        {"key nothing\nscreenshot a.png", true, false},
        // In a window a line that fails is played past.
        {"click nothing\nkey nothing\npad nothing\nscreenshot a.png", false, true},
        {"wait 1\ntap 5 5", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptWorld ui;
        ui.world.SetHeadless(c.headless);
        ui.Start(c.script);
        // Asked straight after Start, before any frame, so the answer is about the very first
        // frame.
        EXPECT_EQ(ui.player->ScreenshotMayBeDue(), c.due);
    }
    // A press is let go on the next frame, which plays no line: the shot behind it is the
    // frame after.
    ScriptWorld ui;
    ui.world.SetHeadless(true);
    ui.Start("tap 5 5\nscreenshot a.png");
    // The first step presses, the second releases, and the third may take the shot. So the answer
    // turns to yes only after the second.
    ui.Step();
    EXPECT_FALSE(ui.player->ScreenshotMayBeDue()) << "the release is due";
    ui.Step();
    EXPECT_TRUE(ui.player->ScreenshotMayBeDue());
}

// A headless run of the engine's runner: a red panel that a button turns blue, played by a
// script that takes screenshots on the way.
struct ScreenshotRun {
    testsupport::TempFolder folder{"input-script-shots"};
    // Made from folder, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path save = folder.Path() / "save";
    // Stays at -1 until Run has finished, which no run expected here returns.
    int status = -1;
    int displays = 1;
    // A green canvas on a camera of the second display, which the boot activates.
    bool secondDisplayCanvas = false;
    // A shut popup: an image under a canvas of its own that is switched off.
    bool shutPopup = false;
    // A bar 100 wide and 20 high, turned a quarter round.
    bool turnedBar = false;
    // More of the boot, after the panel is made.
    std::function<void(World&)> alsoBoot;

    // Frames whose panel was drawn, and frames it was only looked at.
    struct Frames {
        int drawn = 0, undrawn = 0;
    } frames;
    struct FrameCounter : Graphic {
        Frames* frames = nullptr;
        // Populate is called both when a frame is drawn and when it is only laid out; the context
        // tells which, and the matching counter goes up.
        void Populate(DrawContext& ctx, const engine::Rect&) override { ++(ctx.Draws() ? frames->drawn : frames->undrawn); }
    };

    // Writes the script, boots the scene and returns the runner's exit code. Without a presenter
    // nothing can be drawn. A lastShot that is not empty asks for one more picture, taken through
    // the launch options and not by a script line.
    int Run(const std::string& script, bool withPresenter = true, bool headless = true, const std::string& lastShot = {}) {
        const std::filesystem::path file = folder.Path() / "script.txt";
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before the runner reads it.
        std::ofstream(file) << script;
        LaunchOptions options;
        options.screenshot = lastShot;
        options.headless = headless;
        options.saveDir = save.string();
        options.inputScript = file.string();
        options.width = 640;
        options.height = 360;
        options.displays = displays;
        auto boot = [this](World& world) {
            // Two seconds of game time, in a window real time, are enough for every script here.
            world.AddSystem(FramePhase::Update, [&world] {
                // The script's end does not stop the run; this does. A headless run is therefore
                // about 120 frames long even for an empty script, and a longer script would be cut
                // off.
                if (world.GetTime().GameTime() >= 2) world.RequestQuit();
            });
            RenderSystem::Of(world).SetScreenSize({640, 360});
            GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
            canvas->AddComponent<Canvas>();
            world.CreateObject("EventSystem")->AddComponent<EventSystem>();
            GameObject* panel = world.CreateObject("panel", canvas, true);
            // Centred on a screen of 640 by 360, the panel covers x from 120 to 520 and y from 80
            // to 280, so the pixel (320, 180) read by the tests lies inside it.
            panel->GetRectTransform()->SetSizeDelta({400, 200});
            Image* image = panel->AddComponent<Image>();
            image->color = {1, 0, 0, 1};
            GameObject* flip = world.CreateObject("flip", canvas, true);
            flip->GetRectTransform()->SetSizeDelta({60, 40});
            // Puts the button's centre at pixel (60, 320), clear of the panel.
            flip->GetRectTransform()->SetAnchoredPosition({-260, 140});
            flip->AddComponent<Image>();
            flip->AddComponent<Button>()->onClick.Add([image] { image->color = {0, 0, 1, 1}; });
            if (turnedBar) {
                GameObject* bar = world.CreateObject("bar", canvas, true);
                bar->GetRectTransform()->SetSizeDelta({100, 20});
                bar->GetRectTransform()->SetAnchoredPosition({200, -100});
                bar->GetTransform().SetLocalRotation(90);
                // Not a target for clicks, so the bar cannot get in the way of the pointer.
                bar->AddComponent<Image>()->raycastTarget = false;
            }
            if (shutPopup) {
                GameObject* popup = world.CreateObject("popup", canvas, true);
                popup->AddComponent<Canvas>()->SetEnabled(false);
                world.CreateObject("plate", popup, true)->AddComponent<Image>();
            }
            auto* counter = panel->AddComponent<FrameCounter>();
            // The counts live in this struct and not in the component, so they can still be read
            // once the run and its world are over.
            counter->frames = &frames;
            counter->raycastTarget = false;
            if (secondDisplayCanvas) {
                Camera* other = world.CreateObject("OtherCamera")->AddComponent<Camera>();
                other->targetDisplay = 1;
                // With an empty mask the camera shows no world layers; its picture is the
                // background colour and the canvas tied to it below.
                other->cullingMask = 0;
                other->backgroundColor = {0, 0, 0, 1};
                RenderSystem::Of(world).ActivateDisplay(1);
                GameObject* tools = world.CreateObject("Tools", nullptr, true);
                auto* toolsCanvas = tools->AddComponent<Canvas>();
                // This mode ties the canvas to the camera named next, which is what sends it to
                // the second display.
                toolsCanvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
                toolsCanvas->worldCamera = other;
                GameObject* green = world.CreateObject("green", tools, true);
                green->GetRectTransform()->SetSizeDelta({200, 100});
                green->AddComponent<Image>()->color = {0, 1, 0, 1};
            }
            if (alsoBoot) alsoBoot(world);
            return true;
        };
        Runner::PresenterFactory presenters;
        // Left empty when no presenter is asked for; the runner then gets no means to draw, and
        // screenshot lines fail.
        if (withPresenter) presenters = [] { return std::make_unique<WindowRenderer>(); };
        status = Runner::Run(options, boot, presenters);
        return status;
    }
};

// Plays the panel's script and checks both pictures: red before the click, blue after it.
void ExpectBeforeAndAfterShots(bool headless) {
    ScreenshotRun run;
    // The folder has to be there beforehand, because a screenshot into a folder that does not
    // exist is an error.
    std::filesystem::create_directories(run.save / "shots");
    // The wait after the click gives the new colour time to reach a drawn frame before the second
    // picture.
    EXPECT_EQ(run.Run("wait 0.2\nscreenshot before.png\nclick flip\nwait 0.2\nscreenshot shots/after.png\n", true, headless), 0);
    testsupport::PngImage before(run.save / "before.png"), after(run.save / "shots" / "after.png");
    ASSERT_TRUE(before.Loaded());
    ASSERT_TRUE(after.Loaded());
    EXPECT_EQ(before.Width(), 640);
    EXPECT_EQ(before.Height(), 360);
    // The middle pixel belongs to the panel. The limits of 200 and 50 leave a margin, so the
    // colours need not come out exact.
    const auto b = before.At(320, 180), a = after.At(320, 180);
    EXPECT_GT(b.r, 200);
    EXPECT_LT(b.b, 50);
    EXPECT_GT(a.b, 200);
    EXPECT_LT(a.r, 50);
}

TEST(InputScriptScreenshot, WritesTheFrameOnShowMidRunBesideTheLogOrInAFolderOfIt) { ExpectBeforeAndAfterShots(true); }

// Headless, only the frames pictures are taken of are drawn (and those a wait before a shot
// might end on); the rest are laid out and hit, not drawn.
TEST(InputScriptScreenshot, AHeadlessRunDrawsOnlyTheFramesItShows) {
    struct Case {
        const char* script;
        bool lastShot;
        int mostDrawn;
    };
    // The last case waits 0.5 seconds, 30 frames, and a shot might follow any of them; with the
    // final picture and a little slack that makes 34. In the third case the click comes first, so
    // no frame before the shot has to be drawn.
    const std::vector<Case> cases = {
        {"", false, 0},
        {"", true, 1},
        {"click flip\nscreenshot mid.png\n", false, 1},
        {"wait 0.5\nscreenshot mid.png\nclick flip\n", true, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenshotRun run;
        const std::filesystem::path last = run.folder.Path() / "last.png";
        EXPECT_EQ(run.Run(c.script, true, true, c.lastShot ? last.string() : std::string()), 0);
        // The lower bound keeps a run that draws nothing at all from passing where a picture is
        // expected.
        EXPECT_GE(run.frames.drawn, c.mostDrawn > 0 ? 1 : 0);
        EXPECT_LE(run.frames.drawn, c.mostDrawn);
        // Of the roughly 120 frames of a run, even the case with up to 34 drawn ones leaves well
        // over 60 that are only laid out.
        EXPECT_GT(run.frames.undrawn, 60);
        if (c.lastShot) {
            testsupport::PngImage shot(last);
            ASSERT_TRUE(shot.Loaded());
            const auto p = shot.At(320, 180);
            // The final picture shows the panel as the script left it: blue if the script clicked
            // the button, red if not.
            const bool clicked = std::string(c.script).find("click") != std::string::npos;
            EXPECT_EQ(p.r > 200, !clicked);
            EXPECT_EQ(p.b > 200, clicked);
        }
    }
}

// An active second display is pictured beside each screenshot of the main screen, in a file
// of its own; with one display, or none activated, there is no such file.
// Nobody hears a headless run: no mixer opens even where one could, and no clip is decoded,
// yet a sound still plays for its length.
TEST(HeadlessRunSound, OpensNoMixerAndDecodesNothingYetSoundsKeepTheirTime) {
    // The dummy driver lets SDL open a device without any sound hardware. So a closed device
    // afterwards is the runner's choice and not a lack of hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::SetEnabled(true);
    ScreenshotRun run;
    AudioClipPtr chime;
    std::vector<std::pair<double, bool>> playing;  // game time, chime playing
    // Everything the boot captures by reference is declared in the test and outlives the run, so
    // it can be checked afterwards.
    run.alsoBoot = [&](World& world) {
        chime = AudioClip::Load("audio/chime.wav");
        auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        // Leaves the call to Play below as the only start, so the sound begins at the boot and its
        // end can be foretold.
        source->playOnAwake = false;
        source->SetClip(chime);
        source->Play();
        world.AddSystem(FramePhase::LateUpdate, [&world, source, &playing] {
            playing.emplace_back(world.GetTime().GameTime(), source->IsPlaying());
        });
    };
    EXPECT_EQ(run.Run("wait 1.5\n", false), 0);
    EXPECT_FALSE(AudioDevice::IsOpen());
    ASSERT_TRUE(chime);
    EXPECT_FALSE(chime->IsDecoded());
    EXPECT_FALSE(chime->DecodePending());
    // The length is known although the clip was never decoded; the timing checks below depend on
    // it.
    ASSERT_DOUBLE_EQ(chime->Length(), 0.8);
    ASSERT_FALSE(playing.empty());
    // Frames a little either side of the end, whichever way the clocks' sums round.
    for (const auto& [time, on] : playing) {
        // Leaves out about three frames on each side of the end at 0.8 seconds, where rounding
        // could decide either way.
        if (std::abs(time - chime->Length()) > 0.05) {
            EXPECT_EQ(on, time < chime->Length()) << "at " << time;
        }
    }
    // Without a sample from after the end, the loop above would never have checked that the sound
    // stops.
    EXPECT_GT(playing.back().first, chime->Length());
    // The switch is static and shared by the whole process, so it is turned off again for the
    // tests that follow.
    AudioDevice::SetEnabled(false);
}

TEST(InputScriptScreenshot, AnActiveSecondDisplayIsPicturedBesideTheMainScreen) {
    // The index counts from 0 but the name from 1, so display 1 becomes "_display2". It goes
    // before the extension, and a dot in a folder's name does not count as one.
    EXPECT_EQ(Runner::OtherDisplayFile("shots/a.png", 1), "shots/a_display2.png");
    EXPECT_EQ(Runner::OtherDisplayFile("a.b/shot", 2), "a.b/shot_display3");
    struct Case {
        int displays;
        bool canvas;
        bool secondShot;
    };
    // The second picture needs both a second display and its activation. One display with the
    // canvas present gives none, and neither do two displays when nothing activates the second.
    for (const Case c : {Case{2, true, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(std::to_string(c.displays) + (c.canvas ? " displays, the second used" : " displays, one used"));
        ScreenshotRun run;
        run.displays = c.displays;
        run.secondDisplayCanvas = c.canvas;
        const std::filesystem::path last = run.folder.Path() / "last.png";
        EXPECT_EQ(run.Run("wait 0.2\nscreenshot mid.png\n", true, true, last.string()), 0);
        // Both ways to take a picture are checked: the script's line in the middle of the run and
        // the final one from the launch options.
        for (const std::filesystem::path& shot : {run.save / "mid.png", last}) {
            testsupport::PngImage main(shot);
            ASSERT_TRUE(main.Loaded());
            EXPECT_GT(main.At(320, 180).r, 200) << "the main screen shows its own panel";
            const std::filesystem::path otherFile = Runner::OtherDisplayFile(shot.string(), 1);
            ASSERT_EQ(std::filesystem::exists(otherFile), c.secondShot) << otherFile;
            if (!c.secondShot) continue;
            testsupport::PngImage other(otherFile);
            ASSERT_TRUE(other.Loaded());
            EXPECT_EQ(other.Width(), 640);
            // The green image is 200 by 100 in the middle of the second display, so (320, 180)
            // hits it while (10, 10) shows the bare background.
            const auto middle = other.At(320, 180), corner = other.At(10, 10);
            EXPECT_GT(middle.g, 200);
            EXPECT_LT(middle.r, 50);
            EXPECT_LT(corner.g, 50) << "cleared in the camera's colour";
            EXPECT_LT(corner.r, 50);
        }
    }
}

// Takes its setup from the Xvfb fixture, a virtual X display, so the test can open a real window
// without a screen.
class InputScriptScreenshotOnXvfb : public testsupport::WindowTestOnXvfb {};

TEST_F(InputScriptScreenshotOnXvfb, WritesTheFrameOnShowInAWindowUnderXvfb) {
    // Runs the same checks as the headless test, but with the scene in a window, where time is
    // real time.
    ExpectBeforeAndAfterShots(false);
}

TEST(InputScriptScreenshot, ABadPathIsReportedWithItsLineAndEndsTheRunWithOne) {
    struct Case {
        std::string file;
        std::string why;
    };
    // The second half of each pair is a part of the logged reason, so the cases tell a missing
    // folder, a folder used as a file, a failed write and a path outside the save folder apart.
    const std::vector<Case> cases = {
        {"no/such/folder/shot.png", "screenshot folder"},
        {"shots", "is a folder"},
        // A full disk: the write is checked whole, so the line fails instead of leaving an empty file.
        {"full.png", "screenshot could not be written to"},
        // Outside the save folder: refused before anything is written.
        {"../escaped.png", "is not a file inside the save folder"},
        {"shots/../../escaped.png", "is not a file inside the save folder"},
        {"ABSOLUTE", "is not a file inside the save folder"},
        {".", "is not a file inside the save folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        ScreenshotRun run;
        std::filesystem::create_directories(run.save / "shots");
        // On Linux every write to /dev/full fails for want of space, which stands for a full disk.
        // The link gives it an ordinary name inside the save folder.
        std::filesystem::create_symlink("/dev/full", run.save / "full.png");
        // The temporary folder's path is known only at run time, so the table holds a marker that
        // is replaced here by an absolute path.
        const std::string file = c.file == "ABSOLUTE" ? (run.folder.Path() / "escaped.png").string() : c.file;
        EXPECT_EQ(run.Run("wait 0.1\nscreenshot " + file + "\nclick flip\n"), 1);
        EXPECT_TRUE(log.Contains("Input script line 2: ", LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.why, LogLevel::Error));
        EXPECT_FALSE(log.Contains("Input script line 3: click flip"));  // the run stopped there
        // The save folder lies directly in the temporary folder, so each of the escaping paths
        // leads to this same file.
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "escaped.png"));
    }
}

TEST(InputScriptScreenshot, ARunThatDrawsNothingReportsTheLine) {
    LogCapture log;
    ScreenshotRun run;
    // The second argument leaves out the presenter, which makes even a well-formed path fail, and
    // no file may be left behind.
    EXPECT_EQ(run.Run("screenshot shot.png\n", false), 1);
    EXPECT_TRUE(log.Contains("Input script line 1: no frame is drawn", LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(run.save / "shot.png"));
}

}  // namespace

namespace {

// A layout line writes where the shown graphics stand on the screen, in pixels from the
// bottom left: the red panel in the middle, the button at the top left; not the plate of a
// shut popup, and with no camera no points.
// A turned graphic's rectangle holds all four of its corners, not only the two that were its
// lower left and upper right before it turned.
TEST(InputScriptLayout, ATurnedGraphicsRectangleHoldsItsWholeOutline) {
    ScreenshotRun run;
    run.turnedBar = true;
    ASSERT_EQ(run.Run("wait 0.2\nlayout turned.json\n"), 0);
    std::ifstream file(run.save / "turned.json");
    // Exceptions are switched off, so a missing or broken file gives a discarded value, which the
    // next check reports as not being an object.
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(layout.is_object());
    std::vector<float> bar;
    for (const auto& e : layout["entries"])
        if (e["path"] == "Canvas/bar") bar = e["rect"].get<std::vector<float>>();
    // The list stays empty if no entry has the bar's path; the size check then stops the test
    // before the loop reads from it.
    ASSERT_EQ(bar.size(), 4u) << layout.dump();
    // The order is left, bottom, width, height. The bar's centre is at (320 + 200, 180 - 100) =
    // (520, 80), and turned a quarter it is 20 wide and 100 high, so its lower left corner is
    // (510, 30).
    const std::vector<float> upright{510, 30, 20, 100};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(bar[i], upright[i], 0.01f) << i;
}

TEST(InputScriptLayout, WritesTheShownGraphicsScreenRectangles) {
    ScreenshotRun run;
    run.shutPopup = true;
    ASSERT_EQ(run.Run("wait 0.2\nlayout panel.json\n"), 0);
    std::ifstream file(run.save / "panel.json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(layout.is_object());
    // The scene has no camera here, so there is no scale from world units to pixels and 0 is
    // written in its place.
    EXPECT_EQ(layout["pixelsPerUnit"], 0);
    std::map<std::string, std::vector<float>> rects;
    for (const auto& e : layout["entries"]) {
        EXPECT_EQ(e["kind"], "ui") << e.dump();
        // Keyed by path, so the frame counter, which sits on the panel's own object, could not add
        // a key of its own.
        rects[e["path"].get<std::string>()] = e["rect"].get<std::vector<float>>();
    }
    // The panel's left edge is 320 - 200 = 120 and its bottom 180 - 100 = 80. The button's are 320
    // - 260 - 30 = 30 and 180 + 140 - 20 = 300.
    EXPECT_EQ(rects["Canvas/panel"], (std::vector<float>{120, 80, 400, 200}));
    EXPECT_EQ(rects["Canvas/flip"], (std::vector<float>{30, 300, 60, 40}));
    // Two paths and no more: the plate under the switched-off canvas must not be listed.
    EXPECT_EQ(rects.size(), 2u) << layout.dump();
}

}  // namespace
