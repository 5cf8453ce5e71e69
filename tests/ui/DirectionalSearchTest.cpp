// The stick moves the selection to the selectable in that direction: the cones widen from 45
// to 60 to 90 degrees, anything more than 70 degrees off the stick is cut, and holding the
// stick repeats the move ever faster.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "ControllerWorld.h"
#include "ui/ControllerCursor.h"

namespace {

using controller_test::ControllerWorld;
using controller_test::Probe;
using engine::Vec2;

// Turns an angle and a distance into an offset from the origin, where the tests put the start
// object. Angles run counterclockwise from straight right with y up, so At(40, 2) is about (1.53,
// 1.29) and At(180 - 69.5f, 3) lies up and to the left.
Vec2 At(float degrees, float distance) {
    const float r = degrees * engine::kDeg2Rad;
    return {std::cos(r) * distance, std::sin(r) * distance};
}

struct Candidate {
    std::string name;
    Vec2 at;
    // The small default box adds little to the angle a candidate covers, so its centre decides the
    // cone. At(25, 6) reaches down to about 24 degrees, still outside the 22.5-degree half of the
    // narrowest cone. Cases about reach pass a larger size.
    Vec2 size{0.2f, 0.2f};
};

struct ConeCase {
    const char* label;
    std::vector<Candidate> candidates;  // in the view's order, after the start
    Vec2 stick;
    std::string expected;  // empty: the selection stays
};

// The wide box separates the two rules. Centred at 75 degrees and 3 units, its lower right corner
// is near (3.28, 2.40), about 36 degrees off the stick and so inside the 45-degree half of the
// widest cone. Its centre is past 70 degrees, so it is still cut. At 65 degrees the same box
// passes both tests.
TEST(DirectionalSearch, ConeAndAngleCutChooseTheObjectInTheStickDirection) {
    const std::vector<ConeCase> cases = {
        {"the nearer of two in a row, whatever the list order", {{"far", {2, 0}}, {"near", {1, 0}}}, {1, 0}, "near"},
        {"straight above is cut when pushing right", {{"above", {0, 1.5f}}}, {1, 0}, ""},
        {"a candidate only inside the 90-degree cone is found", {{"wide", At(40, 2)}}, {1, 0}, "wide"},
        {"a narrower cone wins over a nearer candidate of a wider one",
         {{"wide", At(40, 2)}, {"narrow", At(25, 6)}}, {1, 0}, "narrow"},
        {"80 degrees off the stick is never found", {{"off", At(80, 2)}}, {1, 0}, ""},
        {"a wide box centred 75 degrees off is cut although it reaches into the cone",
         {{"wide box", At(75, 3), {5, 1}}}, {1, 0}, ""},
        {"the same box centred 65 degrees off is found", {{"wide box", At(65, 3), {5, 1}}}, {1, 0}, "wide box"},
        {"just inside the cut: 69 degrees off", {{"wide box", At(69, 3), {5, 1}}}, {1, 0}, "wide box"},
        {"just outside the cut: 71 degrees off", {{"wide box", At(71, 3), {5, 1}}}, {1, 0}, ""},
        {"just inside the cut pushing left", {{"wide box", At(180 - 69.5f, 3), {5, 1}}}, {-1, 0}, "wide box"},
        {"just outside the cut pushing left", {{"wide box", At(180 + 70.5f, 3), {5, 1}}}, {-1, 0}, ""},
        {"beyond the reach of 20 units nothing is found", {{"far", {25, 0}}}, {1, 0}, ""},
        {"within the reach it is", {{"far", {18, 0}}}, {1, 0}, "far"},
        {"equal distances: the earlier in the list", {{"upper", {1, 0.2f}}, {"lower", {1, -0.2f}}}, {1, 0}, "upper"},
        {"equal distances, the other order", {{"lower", {1, -0.2f}}, {"upper", {1, 0.2f}}}, {1, 0}, "lower"},
        {"a diagonal push", {{"right", {2, 0}}, {"up right", {1.5f, 1.5f}}}, {0.7f, 0.7f}, "up right"},
        {"pushing left", {{"right", {1, 0}}, {"left", {-1, 0}}}, {-1, 0}, "left"},
        {"pushing down", {{"right", {1, 0}}, {"down", {0, -3}}}, {0, -1}, "down"},
    };
    for (const ConeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh world for each case keeps the candidates of one row out of the next row's
        // search.
        ControllerWorld w;
        // The start is added before the candidates, and these follow in the row's order. The two
        // rows with equal distances depend on that, since the earlier one in the list wins.
        Probe* start = w.Add("start", {0, 0});
        for (const Candidate& k : c.candidates) w.Add(k.name, k.at, k.size);
        w.controller->SetSelectableObject(start);
        ASSERT_EQ(w.Selected(), "start");
        const bool moved = w.controller->TryHandleDirection(c.stick);
        // The return value must agree with the selection: true when it moved, false when it stayed
        // on the start.
        EXPECT_EQ(moved, !c.expected.empty());
        EXPECT_EQ(w.Selected(), c.expected.empty() ? "start" : c.expected);
    }
}

// The search edits the vector it is given. With the 45-degree cone to the right, "above" is 90
// degrees off and "behind" 180, so both are erased, while "ahead" is returned and also stays in
// the list. A caller that passes the same vector on to a wider cone therefore searches what is
// left, and one that still needs the full list must keep a copy.
TEST(DirectionalSearch, TheAngleCutShortensTheCallersListForTheWiderCones) {
    ControllerWorld w;
    Probe* start = w.Add("start", {0, 0});
    Probe* ahead = w.Add("ahead", {3, 0});
    Probe* above = w.Add("above", {0, 3});
    Probe* behind = w.Add("behind", {-3, 0});
    w.controller->SetSelectableObject(start);
    std::vector<Root::SelectableObject*> candidates{ahead, above, behind};
    EXPECT_EQ(w.controller->GetClosestReachableSelectableObject(-22.5f, 22.5f, candidates), ahead);
    EXPECT_EQ(candidates, (std::vector<Root::SelectableObject*>{ahead}));
}

TEST(DirectionalSearch, WithNothingSelectedTheViewsDefaultIsChosen) {
    ControllerWorld w;
    // It stands first in the view's list, so a default that simply took the front entry would pick
    // it.
    Probe* hidden = w.Add("hidden", {5, 5});
    hidden->AutoSelect = true;  // never chosen by navigation
    // It lies to the left although the stick pushes right: without a selection to search from, the
    // direction plays no part and list order decides.
    w.Add("first", {-4, 0});
    w.Add("second", {1, 0});
    EXPECT_TRUE(w.controller->TryHandleDirection({1, 0}));
    EXPECT_EQ(w.Selected(), "first");
}

TEST(DirectionalSearch, AViewWithNothingElseToSelectIsReported) {
    engine::LogCapture log;
    ControllerWorld w;
    Probe* only = w.Add("only", {0, 0});
    w.controller->SetSelectableObject(only);
    // The view holds just the selected object, so there is no candidate to search for and the
    // first message is logged.
    EXPECT_FALSE(w.controller->TryHandleDirection({1, 0}));
    EXPECT_TRUE(log.Contains("There are no elements attached to current view!"));
    EXPECT_EQ(w.Selected(), "only");
    // Now there is a candidate, but it is 90 degrees off the push and gets cut. That failure has a
    // message of its own.
    w.Add("above", {0, 2});
    EXPECT_FALSE(w.controller->TryHandleDirection({1, 0}));
    EXPECT_TRUE(log.Contains("can't find any selectable object"));
    EXPECT_EQ(w.Selected(), "only");
}

TEST(DirectionalSearch, SelectingAnObjectOutsideTheViewIsReportedAndChangesNothing) {
    engine::LogCapture log;
    ControllerWorld w;
    Probe* in = w.Add("in", {0, 0});
    // The last argument leaves this object out of the view's list, which is what the selection is
    // refused for.
    Probe* out = w.Add("out", {1, 0}, {0.5f, 0.5f}, false);
    w.controller->SetSelectableObject(in);
    w.controller->SetSelectableObject(out);
    EXPECT_TRUE(log.Contains("***You are trying to select object that is not inluded in current view!"));
    EXPECT_EQ(w.Selected(), "in");
}

// The frames (from the push) at which the selection moved while the key was held.
std::vector<int> MovesWhileHolding(ControllerWorld& w, const std::string& key, int frames) {
    std::vector<int> moves;
    std::string last = w.Selected();
    // The key goes down before the loop, so frame 0 is the first frame that sees the push.
    w.Script().KeyDown(key);
    for (int f = 0; f < frames; ++f) {
        w.Frame();
        // Comparing with the previous frame, not with the start, records each step of a repeated
        // move.
        if (w.Selected() != last) moves.push_back(f);
        last = w.Selected();
    }
    w.Script().KeyUp(key);
    // One frame with the key up lets the stick be seen at neutral, so a second call begins with a
    // new push.
    w.Frame();
    return moves;
}

// A row of selectables one unit apart, the first one selected.
void Row(ControllerWorld& w, int count) {
    for (int i = 0; i < count; ++i) w.Add("cell " + std::to_string(i), {static_cast<float>(i), 0});
    // The front of the view's list is "cell 0" as long as the view was empty before.
    w.controller->SetSelectableObject(w.view->SelectableObjects.front().Get());
}

// A frame lasts 1/64 s, so each move takes 5/64 = 0.078 s off the interval. After the push it is
// 0.322 s, reached after 21 frames; then 0.244 s gives 16 (frame 37) and 0.166 s gives 11 (frame
// 48). The next value, 0.088 s, is raised to 0.09 s, so moves follow six frames apart at 54, 60
// and 66.
TEST(DirectionalSearch, HoldingTheStickRepeatsTheMoveEverFasterDownToTheShortestInterval) {
    ControllerWorld w;
    w.view->_supportHoldingButton = true;
    // Fourteen cells leave room for the seven moves of the first hold and the two of the second,
    // so the row's end does not stop a repeat.
    Row(w, 14);
    // At 64 frames a second: the push moves at once and shortens the 0.4 s interval by five
    // frames' time; each move shortens it again, never below 0.09 s (six frames).
    EXPECT_EQ(MovesWhileHolding(w, "Right", 67), (std::vector<int>{0, 21, 37, 48, 54, 60, 66}));
    EXPECT_EQ(w.Selected(), "cell 7");
    // Back at neutral the interval is 0.4 s again.
    EXPECT_FLOAT_EQ(w.controller->NextRepeatTime(), 0.4f);
    // Had the shortened interval survived the release, the second move would come after six frames
    // instead of 21.
    EXPECT_EQ(MovesWhileHolding(w, "Right", 30), (std::vector<int>{0, 21}));
    EXPECT_EQ(w.Selected(), "cell 9");
}

TEST(DirectionalSearch, WithoutHoldingSupportAHeldStickMovesOnceUntilItReturnsToNeutral) {
    ControllerWorld w;
    Row(w, 5);
    // Ninety frames are far more than the 0.4 s first interval, so a repeat would have shown up
    // here.
    EXPECT_EQ(MovesWhileHolding(w, "Right", 90), (std::vector<int>{0}));
    EXPECT_EQ(MovesWhileHolding(w, "Right", 10), (std::vector<int>{0}));
    EXPECT_EQ(w.Selected(), "cell 2");
}

TEST(DirectionalSearch, TurningTheStickWithoutPassingNeutralDoesNotMove) {
    ControllerWorld w;
    Probe* start = w.Add("start", {0, 0});
    w.Add("right", {2, 0});
    // From "right" this is one unit across and one down, exactly on the south-east diagonal, so a
    // move in the turned direction would find it.
    w.Add("south-east of right", {3, -1});
    w.controller->SetSelectableObject(start);
    w.Script().KeyDown("Right");
    w.Frame();
    EXPECT_EQ(w.Selected(), "right");
    w.Script().KeyDown("Down");  // right and down: south-east, straight from east
    w.Frames(5);
    // A move now would land on the object south-east of the selection.
    EXPECT_EQ(w.Selected(), "right");
}

TEST(DirectionalSearch, ASelectionThatTakesTheDirectionKeepsTheSelection) {
    // A selected slider takes left and right itself; up and down still move.
    ControllerWorld w;
    Probe* slider = w.Add("slider", {0, 0});
    // The probe accepts east and west, so it keeps the push although "right" stands two units away
    // and would be found by the search.
    slider->handlesDirections = {Root::AxisDirection::E, Root::AxisDirection::W};
    w.Add("right", {2, 0});
    w.Add("above", {0, 2});
    w.controller->SetSelectableObject(slider);
    w.Script().Key("Right");
    w.Frames(2);
    EXPECT_EQ(w.Selected(), "slider");
    // The selected object is offered the direction first, and the search follows when it declines,
    // as with "Up" below.
    EXPECT_EQ(slider->directionsOffered.front(), Root::AxisDirection::E);
    w.Script().Key("Up");
    w.Frames(2);
    EXPECT_EQ(w.Selected(), "above");
}

TEST(DirectionalSearch, WithControllerInputSwitchedOffTheStickDoesNothing) {
    ControllerWorld w;
    // The switch stops stick input alone: Row can still select its first cell from code.
    w.config->useController = false;
    Row(w, 3);
    EXPECT_TRUE(MovesWhileHolding(w, "Right", 5).empty());
    EXPECT_EQ(w.Selected(), "cell 0");
}

TEST(DirectionalSearch, WithTheFreeCursorOnTheStickMovesTheCursorNotTheSelection) {
    ControllerWorld w;
    Row(w, 3);
    auto* cursor = w.world.CreateObject("Cursor")->AddComponent<Root::ControllerCursor>();
    // The input manager reaches the cursor through this reference, so an active cursor that is not
    // set here would not be the one it knows.
    w.manager->controllerCursor.Reset(cursor);
    cursor->SetActive(true);
    // Taken by value, so it keeps the old position while the transform moves on.
    const engine::Vec3 before = cursor->GetGameObject().GetTransform().Position();
    EXPECT_TRUE(MovesWhileHolding(w, "Right", 10).empty());
    EXPECT_EQ(w.Selected(), "cell 0");
    EXPECT_GT(cursor->GetGameObject().GetTransform().Position().x, before.x);
}

}  // namespace
