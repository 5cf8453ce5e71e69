// Pressing, dragging and releasing pieces through the engine's pointer: taps against drops,
// double taps, the drop rules, pieces brought in from beside the board, and the follower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MergeBoardFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "mechanics/gameplay/COMMON_Services.h"
#include "mechanics/merge/MRG_InputManager.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"

namespace {

using engine::Vec2;
using Merge::BoardIndex;

constexpr float kFrame = 1.0f / 60.0f;

class PieceInput : public MergeTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::RenderSystem::Of(*world).SetScreenSize({1280, 640});
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        // The play area pieces beside the board stay in: the whole view.
        borders->LeftBorder = -10;
        borders->RightBorder = 10;
        borders->TopBorder = 5;
        borders->BottomBorder = -5;
        engine::GameObject* movers = world->CreateObject("Movers");
        onBoard = movers->AddComponent<Merge::MRG_MoveOnBoardManager>();
        onScreen = movers->AddComponent<Merge::MRG_MoveOnScreenManager>();
    }

    void LayAndInit(const std::vector<std::vector<std::string>>& rows) {
        Lay(rows);
        onBoard->Init();
        onScreen->Init();
        Frames(1);
    }

    // The world point of a place on the board given in cells (fractions allowed): cells
    // hang from the top-left corner of the pieces' area.
    Vec2 WorldAt(float x, float y) const {
        const Vec2 corner = board->boardParent.Get()->GetRectTransform()->WorldCorners()[1];
        return {corner.x + D + S * x, corner.y - D - S * y};
    }
    Vec2 Screen(Vec2 worldPoint) const { return camera->WorldToScreenPoint(engine::Vec3(worldPoint)); }
    engine::ScriptedInput& Script() { return engine::Input::Of(*world).Script(); }

    void Press(Vec2 worldPoint) {
        Script().Press(Screen(worldPoint));
        Frames(1);
    }
    void MoveTo(Vec2 worldPoint, int frames = 1) {
        Script().MoveMouse(Screen(worldPoint));
        Frames(frames);
    }
    void Release() {
        Script().Release();
        Frames(1);
    }
    // Press on a cell, hold for frames with the pointer moved to a place given in cells,
    // release, and let the glides end.
    void Gesture(BoardIndex from, Vec2 to, int heldFrames) {
        Press(WorldAt(static_cast<float>(from.x), static_cast<float>(from.y)));
        MoveTo(WorldAt(to.x, to.y), heldFrames);
        Release();
        Frames(120);
    }

    engine::Camera* camera = nullptr;
    Merge::MRG_MoveOnBoardManager* onBoard = nullptr;
    Merge::MRG_MoveOnScreenManager* onScreen = nullptr;
};

struct ReleaseCase {
    const char* label;
    Vec2 to;         // where the pointer goes while held, in cells
    int heldFrames;  // frames between press and release, at 60 a second
    std::vector<std::string> expected;
};

TEST_F(PieceInput, AQuickStillReleaseIsATapAndAnythingElseADropWithItsMergeCheck) {
    // The apple at (0, 0) already heads a column of three: only a drop checks them.
    const std::vector<ReleaseCase> cases = {
        {"150 ms without moving: a tap, no merge",
         {0, 0},
         9,
         {"apple1 . apple1", "apple1 pear1 apple1", "apple1 . ."}},
        {"300 ms on its own cell: a drop, merged there", {0, 0}, 18, {"apple2 . apple1", ". pear1 apple1", ". . ."}},
        {"150 ms but 0.6 of a piece away: a drop on the next cell",
         {0.6f, 0},
         9,
         {". apple2 .", "apple1 pear1 .", "apple1 . ."}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit({{"apple1", "", "apple1"}, {"apple1", "pear1", "apple1"}, {"apple1", "", ""}});
        Gesture({0, 0}, c.to, c.heldFrames);
        EXPECT_EQ(Ids(), c.expected);
        EXPECT_FALSE(onBoard->isCurrentNodeSet);
    }
}

TEST_F(PieceInput, TheDropRulesPushSwapAndAvoidLockedTargets) {
    const struct {
        const char* label;
        std::vector<std::vector<std::string>> rows;
        BoardIndex from;
        Vec2 to;
        std::vector<std::string> expected;
    } cases[] = {
        {"onto an equal piece with two equal neighbours: pushed away, counted in the merge",
         {{"apple1", "pear1", "apple1", "apple1"}, {"pear2", "pear1", "apple1", "pear2"}},
         {0, 0},
         {2, 0},
         {". pear1 apple2 apple1", "pear2 pear1 . pear2"}},
        {"onto the next cell's piece with no other cell empty: the two swap",
         {{"apple1", "pear1"}},
         {0, 0},
         {1, 0},
         {"pear1 apple1"}},
        {"onto a locked piece: to the empty cell nearest the lock",
         {{"apple1", "pear2", "pear1(3)", ""}},
         {0, 0},
         {2, 0},
         {". pear2 pear1 apple1"}},
        {"onto a locked piece with no empty cell nearer than its own: home again",
         {{"apple1", "pear2", "pear1(3)", "pear2"}},
         {0, 0},
         {2, 0},
         {"apple1 pear2 pear1 pear2"}},
        {"onto an empty cell", {{"apple1", "", ""}}, {0, 0}, {2, 0}, {". . apple1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit(c.rows);
        Gesture(c.from, c.to, 18);
        EXPECT_EQ(Ids(), c.expected);
        // Every record stands where the grid holds it, its visual too.
        for (int x = 0; x < board->boardSizeHorizontally; ++x)
            for (int y = 0; y < board->boardSizeVertically; ++y) {
                const Merge::MRG_NodeData* cell = Node(x, y);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->Index(), (BoardIndex{x, y}));
                if (const Merge::MRG_ClickableNode* visual = cell->ClickableNode()) {
                    EXPECT_EQ(visual->IndexX(), x);
                    EXPECT_EQ(visual->IndexY(), y);
                    EXPECT_TRUE(visual->isActive);
                }
            }
    }
}

TEST_F(PieceInput, APressOnALockedRockedOrAbyssPieceLiftsNothing) {
    for (const char* cell : {"apple1(3)", "apple1(Rock)", "abyss"}) {
        SCOPED_TRACE(cell);
        LayAndInit({{cell, "apple1"}});
        Merge::MRG_NodeData* piece = Node(0, 0);
        Merge::MRG_ClickableNode* visual = piece->ClickableNode();
        const int order = visual->SortingOrder();
        Press(WorldAt(0, 0));
        EXPECT_FALSE(piece->isMoving);
        EXPECT_FALSE(onBoard->isCurrentNodeSet);
        EXPECT_EQ(visual->SortingOrder(), order);
        MoveTo(WorldAt(1, 0), 18);
        Release();
        Frames(60);
        EXPECT_EQ(Node(0, 0), piece);
        EXPECT_EQ(Node(1, 0)->MergePieceData()->id, "apple1");
    }
}

TEST_F(PieceInput, AReleaseOfAPressThatLiftedNothingMovesNothing) {
    // The pear is dropped on the apple off its centre: the apple is pushed to the pear's old
    // cell while the pear glides the rest of the way.
    LayAndInit({{"apple1", "pear1", ""}});
    Press(WorldAt(1, 0));
    MoveTo(WorldAt(0.3f, 0), 18);
    Release();
    // Pressed while it glides, the pear ignores the press; released after the glide ended,
    // it must not take its earlier drop for this one.
    Press(WorldAt(0.25f, 0));
    Frames(60);
    Release();
    Frames(60);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"pear1 apple1 ."}));
}

TEST_F(PieceInput, AHeldPieceIsDrawnOnTopAndReturnsToItsOrderOnRelease) {
    LayAndInit({{"apple1", ""}});
    Merge::MRG_NodeData* piece = Node(0, 0);
    Merge::MRG_ClickableNode* visual = piece->ClickableNode();
    const int order = visual->SortingOrder();
    Press(WorldAt(0, 0));
    EXPECT_TRUE(piece->isMoving);
    EXPECT_EQ(visual->SortingOrder(), Merge::MRG_CONSTANTS::SORTING_ORDER_ON_TOP);
    EXPECT_EQ(onBoard->CurrentNode(), piece);
    Release();
    EXPECT_FALSE(piece->isMoving);
    EXPECT_EQ(visual->SortingOrder(), order);
}

TEST_F(PieceInput, TwoReleasesWithinHalfASecondAreADoubleTap) {
    const struct {
        const char* label;
        int gapFrames;
        int doubleTaps;
    } cases[] = {
        {"0.3 s apart", 18, 1},
        {"0.7 s apart", 42, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LayAndInit({{"apple1", ""}});
        Merge::MRG_ClickableNode* visual = Node(0, 0)->ClickableNode();
        int releases = 0, doubleTaps = 0;
        visual->PointerUp.Add([&] { ++releases; });
        visual->DoubleClick.Add([&] { ++doubleTaps; });
        Press(WorldAt(0, 0));
        Release();
        Frames(c.gapFrames - 2);
        Press(WorldAt(0, 0));
        Release();
        EXPECT_EQ(releases, 2);
        EXPECT_EQ(doubleTaps, c.doubleTaps);
        // Two taps: the piece is still home.
        Frames(30);
        EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 ."}));
    }
}

TEST_F(PieceInput, ASecondReleaseLateForADoubleTapLetsTheThirdClearTheCount) {
    LayAndInit({{"apple1", ""}});
    Merge::MRG_ClickableNode* visual = Node(0, 0)->ClickableNode();
    int doubleTaps = 0;
    visual->DoubleClick.Add([&] { ++doubleTaps; });
    Press(WorldAt(0, 0));
    Release();
    Frames(40);  // the second release about 0.7 s after the first
    Press(WorldAt(0, 0));
    Release();
    EXPECT_EQ(visual->clicked, 2);
    Frames(10);  // 0.2 s after the second: the count was 2, so this one clears it
    Press(WorldAt(0, 0));
    Release();
    EXPECT_EQ(doubleTaps, 0);
    EXPECT_EQ(visual->clicked, 0);
}

TEST_F(PieceInput, AnInactiveVisualRaisesOnlyTheTouchEvents) {
    LayAndInit({{"apple1", ""}});
    Merge::MRG_NodeData* piece = Node(0, 0);
    Merge::MRG_ClickableNode* visual = piece->ClickableNode();
    auto* touches = world->CreateObject("Touches")->AddComponent<Common::COMMON_EventManager>();
    int touchesDown = 0, touchesUp = 0;
    touches->ItemTouchDown.Add([&] { ++touchesDown; });
    touches->ItemTouchUp.Add([&] { ++touchesUp; });
    visual->isActive = false;
    Press(WorldAt(0, 0));
    Release();
    EXPECT_EQ(touchesDown, 1);
    EXPECT_EQ(touchesUp, 1);
    EXPECT_FALSE(piece->isMoving);
    EXPECT_EQ(visual->clicked, 0);
}

TEST_F(PieceInput, DraggingPastTheTopLeftCornerStopsAtItsCellCentre) {
    LayAndInit({{"", "", ""}, {"", "apple1", ""}});
    Merge::MRG_ClickableNode* visual = Node(1, 1)->ClickableNode();
    Press(WorldAt(1, 1));
    MoveTo(WorldAt(-3, -4), 3);
    const Vec2 at = visual->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, D);
    EXPECT_FLOAT_EQ(at.y, -D);
    EXPECT_EQ(visual->IndexX(), 0);
    EXPECT_EQ(visual->IndexY(), 0);
    Release();
    Frames(60);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 . .", ". . ."}));
}

TEST_F(PieceInput, ThePreviewShowsTheGroupTheHeldPieceWouldJoinAndForgetsItOnRelease) {
    // Held apple from (0, 1); one equal apple beside (2, 0), two beside (2, 1)'s right.
    LayAndInit({{"", "", "", "apple1"}, {"apple1", "pear1(2)", "", "apple1"}, {"", "apple1", "", ""}});
    Merge::MRG_NodeData* held = Node(0, 1);
    Press(WorldAt(0, 1));
    MoveTo(WorldAt(0, 2), 2);  // beside the apple at (1, 2): a pair
    EXPECT_EQ(onBoard->actualMergeGroup.size(), 2u);
    MoveTo(WorldAt(1, 1), 2);  // over the lock: the preview and the index stay
    EXPECT_EQ(onBoard->actualMergeGroup.size(), 2u);
    EXPECT_EQ(held->Index(), (BoardIndex{0, 2}));
    MoveTo(WorldAt(2, 1), 2);  // beside both right-hand apples: three with the held piece
    ASSERT_EQ(onBoard->actualMergeGroup.size(), 3u);
    EXPECT_EQ(onBoard->actualMergeGroup.front().lock().get(), held);
    EXPECT_EQ(held->Index(), (BoardIndex{2, 1}));
    // The grid still holds the piece on its own cell until the release.
    EXPECT_EQ(Node(0, 1), held);
    Release();
    EXPECT_TRUE(onBoard->actualMergeGroup.empty());
    Frames(120);
    EXPECT_EQ(Ids(), (std::vector<std::string>{". . . .", ". pear1 apple2 .", ". apple1 . ."}));
}

TEST_F(PieceInput, TheLastPieceOfAFamilyShowsNoPreviewAndKeepsItsIndex) {
    const struct {
        const char* id;
        bool follows;
    } cases[] = {{"apple4", false}, {"berry1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        LayAndInit({{c.id, "", c.id}, {"", c.id, ""}});
        Merge::MRG_NodeData* held = Node(0, 0);
        Press(WorldAt(0, 0));
        MoveTo(WorldAt(1, 0), 3);
        EXPECT_EQ(held->Index(), c.follows ? (BoardIndex{1, 0}) : (BoardIndex{0, 0}));
        EXPECT_EQ(onBoard->actualMergeGroup.size(), c.follows ? 3u : 0u);
        Release();
        Frames(60);
    }
}

TEST_F(PieceInput, APushedPieceMergedFirstIsNotCountedAgainByTheDroppedPiece) {
    // The apple at (0, 2) is dropped on the apple at (1, 0), which is pushed to (2, 1) and
    // merges there with its new neighbours while the dropped piece still glides in.
    LayAndInit({{"apple1", "apple1", "pear1", "pear2"},
                {"pear2", "pear1", "", "apple1"},
                {"apple1", "pear2", "apple1", "pear1"}});
    Merge::MRG_ClickableNode* dropped = Node(0, 2)->ClickableNode();
    dropped->BoardVelocity = 0.2f;
    dropped->_acceleration = 0;
    // Someone still holds the pushed record after the merge took it (the HUD's description
    // of the last piece touched does), so it outlives its cell.
    const std::shared_ptr<Merge::MRG_NodeData> pushed = Node(1, 0)->shared_from_this();
    Gesture({0, 2}, {1.3f, 0.3f}, 18);
    Frames(120);  // the slow piece's glide
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 apple1 pear1 pear2", "pear2 pear1 apple2 .",
                                               ". pear2 . pear1"}));
    const Merge::MRG_NodeData* made = Node(2, 1);
    ASSERT_NE(made->ClickableNode(), nullptr);
    EXPECT_EQ(made->ClickableNode()->IndexX(), 2);
}

TEST_F(PieceInput, ADropOffTheGridGoesHomeWithAMergeCheck) {
    LayAndInit({{"apple1", "apple1"}, {"apple1", ""}});
    Merge::MRG_NodeData* piece = Node(0, 0);
    piece->oldIndex = piece->Index();
    piece->PointerUpOnNodeMove({5, -3});
    Frames(60);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple2 .", ". ."}));
}

// A piece waiting beside the board, at the world point of a place given in cells.
std::shared_ptr<Merge::MRG_NodeData> Outside(Vec2 worldPoint, const std::string& id) {
    auto piece = Merge::MRG_NodeData::SetItemOutsideBoard(worldPoint.x, worldPoint.y, id,
                                                          Merge::MRG_ObjectLocationEnum::OUTSIDE);
    piece->ClickableNode()->PutItemInBubble();
    return piece;
}

TEST_F(PieceInput, ATappedPieceBesideTheBoardFliesToTheNearestEmptyCellAndLandsWithoutMerging) {
    LayAndInit({{"apple1", "apple1", ""}, {"pear1", "pear1", "pear1"}});
    const std::shared_ptr<Merge::MRG_NodeData> piece = Outside(WorldAt(4, 0), "apple1");
    ASSERT_EQ(board->ItemsInBubble.size(), 1u);
    Press(WorldAt(4, 0));
    EXPECT_EQ(onScreen->CurrentNode(), piece.get());
    Release();
    EXPECT_FALSE(onScreen->isCurrentNodeSet);
    EXPECT_TRUE(piece->isStatic);  // untouchable in flight
    Frames(120);
    EXPECT_EQ(Node(2, 0), piece.get());
    EXPECT_FALSE(piece->isStatic);
    EXPECT_FALSE(piece->IsOutOfBoard);
    EXPECT_TRUE(piece->IsMergable);
    EXPECT_EQ(piece->oldIndex, (BoardIndex{2, 0}));
    EXPECT_TRUE(board->ItemsInBubble.empty());
    EXPECT_EQ(piece->ClickableNode()->GetGameObject().Parent(), board->boardParent.Get());
    EXPECT_EQ(piece->ClickableNode()->GetGameObject().Name(), "NORMAL_Node [2, 0]");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple1 apple1 apple1", "pear1 pear1 pear1"}));
}

TEST_F(PieceInput, ATappedPieceBesideAFullBoardStaysPut) {
    LayAndInit({{"apple1", "pear1"}});
    const std::shared_ptr<Merge::MRG_NodeData> piece = Outside(WorldAt(3, 0), "apple1");
    const engine::Vec3 before = piece->ClickableNode()->GetTransform().Position();
    Press(WorldAt(3, 0));
    Release();
    Frames(60);
    EXPECT_TRUE(piece->IsOutOfBoard);
    EXPECT_FALSE(piece->isStatic);
    EXPECT_EQ(piece->ClickableNode()->GetTransform().Position().x, before.x);
    EXPECT_EQ(board->ItemsInBubble.size(), 1u);
}

TEST_F(PieceInput, APieceHeldBesideTheBoardStopsAtTheBordersUnlessItMayLeave) {
    LayAndInit({{"apple1", ""}});
    borders->LeftBorder = -1;
    borders->RightBorder = 4;
    borders->TopBorder = 2;
    borders->BottomBorder = -3;
    const std::shared_ptr<Merge::MRG_NodeData> piece = Outside({3, 1}, "apple1");
    Merge::MRG_ClickableNode* visual = piece->ClickableNode();
    Press({3, 1});
    MoveTo({7, 4}, 3);
    const engine::Vec3 at = visual->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 2);
    EXPECT_FLOAT_EQ(at.z, 0);
    // A drag that ends beside the board leaves the piece where it was let go.
    Frames(12);
    Release();
    Frames(30);
    EXPECT_TRUE(piece->IsOutOfBoard);
    EXPECT_FLOAT_EQ(visual->GetTransform().Position().x, 4);

    // Allowed to leave, the piece goes wherever the pointer goes.
    visual->GetTransform().SetPosition({3, 1, 0});
    onScreen->SetCurrentNode(piece, true);
    MoveTo({7, 4}, 2);
    EXPECT_FLOAT_EQ(visual->GetTransform().Position().x, 7);
    EXPECT_FLOAT_EQ(visual->GetTransform().Position().y, 4);
    onScreen->EmptyCurrentNode();
}

TEST_F(PieceInput, ClearingTheBoardWhileAPieceIsHeldOrGlidingLeavesNothingBehind) {
    LayAndInit({{"apple1", "", "apple1"}, {"apple1", "", ""}});
    int landed = 0;
    Node(2, 0)->MoveNodeToPoint({1, 1}, [&] { ++landed; });
    Press(WorldAt(0, 0));
    MoveTo(WorldAt(1, 0), 2);
    ASSERT_TRUE(onBoard->isCurrentNodeSet);
    ASSERT_FALSE(onBoard->actualMergeGroup.empty());
    board->ClearBoard();
    Frames(2);
    EXPECT_FALSE(onBoard->isCurrentNodeSet);
    Release();
    Frames(60);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(onBoard->actualMergeGroup.empty());
}

TEST_F(PieceInput, ThePickerNamesTheObjectUnderAPressOnTheConsole) {
    LayAndInit({{"apple1", ""}});
    auto* picker = world->CreateObject("Picker")->AddComponent<Merge::MRG_InputManager>();
    const struct {
        Vec2 at;  // in cells
        std::vector<std::string> logged;
    } cases[] = {
        {{0, 0}, {"<color=green>NORMAL_Node [0, 0]</color>"}},
        {{1, 0}, {}},  // an empty cell's background takes no pointer
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        Press(WorldAt(c.at.x, c.at.y));
        picker->HandleMouseDown();
        EXPECT_TRUE(picker->isMouseDown);
        std::vector<std::string> logged;
        for (const auto& entry : capture.Entries()) logged.push_back(entry.message);
        EXPECT_EQ(logged, c.logged);
        Release();
        picker->HandleMouseUp();
        EXPECT_FALSE(picker->isMouseDown);
        Frames(30);
    }
}

}  // namespace
