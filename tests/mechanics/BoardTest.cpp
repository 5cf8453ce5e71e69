// The shared board: piece sizes, the grid and its positions, layout sheets, and the small
// common services.
#include <string>
#include <vector>

#include "support/GameplayWorld.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/ScoreAnimationData.h"
#include "mechanics/gameplay/VFXManager.h"

namespace {

// One call of PieceSize with its expected result. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores and must be unique.
struct PieceCase {
    const char* name;
    float width, height;
    int columns, rows;
    float screenAspect, referenceAspect;
    float expected;
};

class PieceSizeTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceSizeTest, IsTheSmallerFitCappedAndCutOnAnotherAspect) {
    const PieceCase& c = GetParam();
    // The literal 1.5f is the largest piece allowed and is the same for all cases.
    EXPECT_FLOAT_EQ(Root::BoardBordersController::PieceSize(c.width, c.height, c.columns, c.rows, 1.5f, c.screenAspect,
                                                            c.referenceAspect),
                    c.expected);
}

// In the first case 9 / 6 = 1.5 and 8 / 8 = 1, so the smaller fit, 1, wins. With aspects 1.5 and
// 2.0 the result is cut by a tenth to 0.9. Aspects are compared at one decimal: 1.77 and 1.78 both
// become 1.8, and 1.25 rounds to the even 1.2, so neither pair is cut. A 30 by 30 area with 2 by 2
// cells would allow 15 and is capped at 1.5, and zero columns give 0 instead of a division by
// zero.
INSTANTIATE_TEST_SUITE_P(
    Areas, PieceSizeTest,
    ::testing::Values(PieceCase{"RowsFitFirst", 9, 8, 6, 8, 2.0f, 2.0f, 1.0f},
                      PieceCase{"AnotherAspectCutsATenth", 9, 8, 6, 8, 1.5f, 2.0f, 0.9f},
                      PieceCase{"AspectsEqualAtOneDecimal", 9, 8, 6, 8, 1.77f, 1.78f, 1.0f},
                      PieceCase{"HalvesRoundToEven", 9, 8, 6, 8, 1.25f, 1.2f, 1.0f},
                      PieceCase{"ColumnsFitFirst", 3, 8, 6, 8, 2.0f, 2.0f, 0.5f},
                      PieceCase{"CappedAtTheLargestPiece", 30, 30, 2, 2, 2.0f, 2.0f, 1.5f},
                      PieceCase{"NoGridNoPiece", 9, 8, 0, 8, 2.0f, 2.0f, 0.0f}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace Example {

// A board of the template's namespace, so it registers with the template's model.
class TestBoard : public Mechanics::BoardManager {};

}  // namespace Example

namespace {

class BoardManagerTest : public testsupport::GameplayWorld {
protected:
    // The base SetUp comes first because it provides the world used below. The board area is
    // placed under the HUD and the HUD under the menu, and both child components exist before the
    // menu component is added.
    void SetUp() override {
        GameplayWorld::SetUp();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        engine::GameObject* menuObject = world->CreateObject("IngameMenu", nullptr, true);
        engine::GameObject* hudObject = world->CreateObject("HUD Horizontal", menuObject, true);
        hudObject->AddComponent<Example::E_HUD>();
        borders = world->CreateObject("BoardArea", hudObject, true)->AddComponent<Root::BoardBordersController>();
        menu = menuObject->AddComponent<Example::E_IngameMenu>();
        board = world->CreateObject("Board")->AddComponent<Example::TestBoard>();
        Frames(1);
        menu->ShowHudHorizontalBottom();
        // Set last, after the frame and after the HUD is shown, so the positions the tests expect
        // rest on these values and not on anything worked out earlier.
        borders->SizeOfPiece = 1;
        borders->DistanceBetweenPieces = 0.5f;
    }

    Example::E_IngameMenu* menu = nullptr;
    Root::BoardBordersController* borders = nullptr;
    Example::TestBoard* board = nullptr;
};

TEST_F(BoardManagerTest, RegistersWithItsMechanic) { EXPECT_EQ(Model().BoardManager.Get(), board); }

TEST_F(BoardManagerTest, CellsRunRightAndDownFromTheTopLeftHalfAPieceIn) {
    board->Init(6, 8);
    Mechanics::NodeData* node = board->GetNodeAtPoint(2, 3);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->IndexX, 2);
    EXPECT_EQ(node->IndexY, 3);
    // With pieces of size 1 the first cell is centred at (0.5, -0.5). Cell (2, 3) is then at x =
    // 0.5 + 2 and y = -(0.5 + 3), negative because rows run downwards.
    EXPECT_EQ(node->AnchoredPosition(), (engine::Vec2{2.5f, -3.5f}));
    EXPECT_EQ(board->GetPositionFromPoint(0, 0), (engine::Vec2{0.5f, -0.5f}));
}

TEST_F(BoardManagerTest, PointsOutsideTheGridHaveNoCell) {
    board->Init(6, 8);
    // One step past each edge of the 6 by 8 grid. The check after the loop takes the last cell,
    // (5, 7), to show that the far corner still belongs to the board.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {6, 0}, {0, -1}, {0, 8}})
        EXPECT_EQ(board->GetNodeAtPoint(x, y), nullptr) << x << "," << y;
    EXPECT_NE(board->GetNodeAtPoint(5, 7), nullptr);
}

// A 3 by 2 layout kept [row][column].
class SmallLayout : public Common::BoardLevelDataSheet {
public:
    // Read is called from this constructor because a virtual call made while the base is being
    // constructed would not reach the SetLevelDataObject below.
    explicit SmallLayout(std::string_view text) : BoardLevelDataSheet("layout") { Read(text); }

protected:
    // Gives the grid its full size, two rows of three default cells. The sizes are passed as
    // columns then rows, while the vectors nest the other way, with rows outside.
    void SetLevelDataObject() override {
        BoardLevelData = Common::BoardLevelSheetData(
            3, 2, std::vector<std::vector<Common::BoardLevelSheetObjectData>>(2, std::vector<Common::BoardLevelSheetObjectData>(3)));
    }
};

TEST(BoardLevelDataSheet, ReadsEachCellsNameAndIgnoresRowsBelowTheBoard) {
    SmallLayout layout(R"json({"values": [["#a", "#b", "#c"], ["crate", "lamp(lit=1)", "empty"],
                                      ["", "gear(size=2)", "crate"], ["extra", "extra", "extra"]]})json");
    const auto& grid = layout.BoardLevelData.elements;
    // The sheet has three rows under its header but the board has two, so the "extra" row must be
    // dropped without growing the grid.
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0][0].name, "crate");
    // The part in parentheses is not kept in the name, so "lamp(lit=1)" reads as "lamp". An empty
    // cell keeps an empty name.
    EXPECT_EQ(grid[0][1].name, "lamp");
    EXPECT_EQ(grid[1][0].name, "");
    EXPECT_EQ(grid[1][1].name, "gear");
    EXPECT_EQ(grid[1][2].ToString(), "name: crate");
    EXPECT_EQ(layout.ColumnsIx(), (std::vector<int>{0, 1, 2}));
}

TEST(ScoreAnimationData, OnlyTheThreeStarsAndSidesHaveFlags) {
    Common::CurrentLevelScoreAnimationData level;
    // Indexes start at 0, so 3 is one past the last star. It and -1 must be ignored without
    // setting a flag.
    level.AnimateStarByIndex(3);
    level.AnimateStarByIndex(-1);
    EXPECT_FALSE(level.AnimatingStar(3));
    EXPECT_FALSE(level.AnimatingStar1 || level.AnimatingStar2 || level.AnimatingStar3);
    level.AnimateStarByIndex(1);
    EXPECT_TRUE(level.AnimatingStar(1));
    // Index 1 sets the flag numbered 2, since the flag names count from 1.
    EXPECT_TRUE(level.AnimatingStar2);
    level.AnimateCritter(true);
    level.Reset();
    EXPECT_FALSE(level.AnimatingStar2 || level.AnimatingCritter);

    Common::CurrentGrindingLevelScoreAnimationData grinding;
    grinding.AnimateSideByIndex(2);
    // Sides follow the same rule: index 2 sets AnimatingSide3 and index 3 is ignored.
    grinding.AnimateSideByIndex(3);
    EXPECT_TRUE(grinding.AnimatingSide(2));
    EXPECT_FALSE(grinding.AnimatingSide(3));
    EXPECT_TRUE(grinding.AnimatingSide3);
}

TEST_F(BoardManagerTest, ASecondPulseStopsTheFirstAndStartsFromScaleOne) {
    engine::GameObject* item = world->CreateObject("Pan");
    Common::VFXManager::DoPulse(item, "", nullptr, 1, 0.5f, 0.5f);
    Frames(10);
    // The first pulse must be under way here. If the scale were still 1, the check after the
    // second pulse would pass without proving that it was reset.
    ASSERT_NE(item->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    Common::VFXManager::DoPulse(item, "", nullptr, 1, 0.5f, 0.5f);
    EXPECT_EQ(item->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    // A count of 1 shows that the first tween was stopped and not left running beside the second.
    EXPECT_EQ(engine::Tween::Count(item), 1);
    // Long enough for the pulse to end, after which no tween may remain on the object.
    Frames(90);
    EXPECT_EQ(engine::Tween::Count(item), 0);
}

TEST_F(BoardManagerTest, TheScreenCornersAreWhereTheCameraShowsThemAndStayWithoutOne) {
    // There is no camera yet, so the values set here must survive the calculation unchanged.
    borders->TopLeftScreen = {-1, 1};
    borders->BottomRightScreen = {1, -1};
    borders->CalculateScreenBorders();
    EXPECT_EQ(borders->TopLeftScreen, (engine::Vec2{-1, 1}));
    EXPECT_EQ(borders->BottomRightScreen, (engine::Vec2{1, -1}));

    // Twice as wide as high, half height 5, centred on (2, 1).
    engine::RenderSystem::Of(*world).SetScreenSize({1000, 500});
    engine::GameObject* eye = world->CreateObject("Main Camera");
    eye->GetTransform().SetPosition({2, 1, -10});
    eye->AddComponent<engine::Camera>()->orthographicSize = 5;
    Frames(1);
    borders->CalculateScreenBorders();
    // The half width is 5 * 1000 / 500 = 10, so x runs from 2 - 10 = -8 to 2 + 10 = 12. With a
    // half height of 5, y runs from 1 + 5 = 6 down to 1 - 5 = -4.
    EXPECT_NEAR(borders->TopLeftScreen.x, -8, 1e-4);
    EXPECT_NEAR(borders->TopLeftScreen.y, 6, 1e-4);
    EXPECT_NEAR(borders->BottomRightScreen.x, 12, 1e-4);
    EXPECT_NEAR(borders->BottomRightScreen.y, -4, 1e-4);
}

}  // namespace
