/*
 * Checks the board apart from its matching: how weights become a draw list, how a layout becomes
 * tiles, how values and tiles are read, swapped and replaced, and how tiles move, act on duellists
 * and leave. Tests lay out just the cells they need and compare exact positions, worked out from a
 * tile size of 1 and a border of 0.5. The draw list holds nine entries per unit of weight, a
 * factor that runs through the expected counts. Where a tile should be destroyed, a frame is
 * stepped before the test looks for it to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "engine/core/Routine.h"
#include "mechanics/match3/M3_ChaosManaNode.h"
#include "mechanics/match3/M3_CoinNode.h"
#include "mechanics/match3/M3_DestroyedTile.h"
#include "mechanics/match3/M3_DiamondNode.h"
#include "mechanics/match3/M3_FireNode.h"
#include "mechanics/match3/M3_IceNode.h"
#include "mechanics/match3/M3_MoonManaNode.h"
#include "mechanics/match3/M3_SkullNode.h"
#include "mechanics/match3/M3_StarManaNode.h"
#include "mechanics/match3/M3_SunManaNode.h"
#include "mechanics/match3/M3BoardFixture.h"

namespace Match3Test {
namespace {

using Settings = Root::InsertionOrderedMap<std::string_view, std::string_view>;

// The map holds views and not copies, so the texts must outlive it, as string literals do. A key
// given twice keeps its last value.
Settings Weights(std::initializer_list<std::pair<std::string_view, std::string_view>> given) {
    Settings settings;
    for (const auto& [key, value] : given) settings[key] = value;
    return settings;
}

int CountOf(const std::vector<M3_NodeTypeEnum>& list, M3_NodeTypeEnum type) {
    return static_cast<int>(std::count(list.begin(), list.end(), type));
}

class M3Board : public BoardFixture {};

// Nine templates make nine entries per unit of weight: skull 2 * 9 = 18 and coin 1 * 9 = 9,
// together 27, which gives skulls a chance of 18/27.
TEST_F(M3Board, WeightsFillTheDrawListTimesTheTemplatesSoTwoDrawsInThreeAreSkulls) {
    board->UpdatePiecesSpawnProbability(Weights({{"skull", "2"}, {"coin", "1"}, {"fire", "0"}, {"ice", "0"},
                                                 {"diamond", "0"}, {"chaosMana", "0"}, {"sunMana", "0"},
                                                 {"moonMana", "0"}, {"starMana", "0"}}));
    const auto& list = board->ValueRandomList();
    EXPECT_EQ(list.size(), 27u);
    EXPECT_EQ(CountOf(list, M3_NodeTypeEnum::Skull), 18);
    EXPECT_EQ(CountOf(list, M3_NodeTypeEnum::Coin), 9);
    int skulls = 0;
    for (int i = 0; i < 3000; ++i) skulls += board->FillRandomPiece() == M3_NodeTypeEnum::Skull;
    // For 3000 draws at 2/3 the standard deviation of the share is about 0.0086, so a tolerance of
    // 0.05 is nearly six of them and chance alone will hardly fail the test.
    EXPECT_NEAR(skulls / 3000.0, 2.0 / 3.0, 0.05);
}

TEST_F(M3Board, AWeightThatIsNoWholeNumberIsOneAndReportedAndANegativeOneCountsAsItsSize) {
    // The whole text has to be an integer: "2.5" is not cut down to 2 but falls back to 1 with a
    // report. A negative number parses with its sign kept; its size is taken only when the list is
    // filled.
    const struct {
        std::string_view text;
        int weight;
        bool reported;
    } cases[] = {{"3", 3, false}, {"0", 0, false}, {"-2", -2, false}, {"x", 1, true}, {"2.5", 1, true}, {"", 1, true}};
    for (const auto& c : cases) {
        // A new capture for each case, so that a report from an earlier text cannot pass for one
        // from this text.
        engine::LogCapture capture;
        EXPECT_EQ(board->RetriveIntValueFromProbabilityKeyString(c.text), c.weight) << c.text;
        // Compared letter for letter with the board's message, so its spelling here has to follow
        // the board's.
        EXPECT_EQ(capture.Contains("Couln't parse int value from probability Key - " + std::string(c.text) +
                                       ". Returning default value - 1",
                                   engine::LogLevel::Error),
                  c.reported)
            << c.text;
    }
    // Goes through the whole path: "-2" gives 2 * 9 = 18 skull entries, and "many" falls back to
    // weight 1, so 9 for ice.
    board->UpdatePiecesSpawnProbability(Weights({{"skull", "-2"}, {"ice", "many"}, {"fire", "0"}, {"coin", "0"},
                                                 {"diamond", "0"}, {"chaosMana", "0"}, {"sunMana", "0"},
                                                 {"moonMana", "0"}, {"starMana", "0"}}));
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Skull), 18);
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Ice), 9);
}

TEST_F(M3Board, OnlyListedTypesAreDrawnAndATypeWithoutWeightIsOneAfterAReport) {
    // Fire has weight 2 and gives 18 entries. Coin is listed without a weight, so it counts as 1
    // and gives 9. Skull has a weight but is not listed, and Empty is listed but is no tile, so
    // neither adds to the 27.
    board->listedTileTypes = {M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Empty, M3_NodeTypeEnum::Coin};
    board->ProbabiltyOfSpawningEachPiece = {{M3_NodeTypeEnum::Fire, 2}, {M3_NodeTypeEnum::Skull, 5}};
    engine::LogCapture capture;
    board->FillValueRandomList();
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Fire), 18);
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Coin), 9);
    EXPECT_EQ(board->ValueRandomList().size(), 27u);
    EXPECT_TRUE(capture.Contains("ERROR // Couln't Retrieve node type from ProbabiltyOfSpawningEachPiece. Node type - Coin",
                                 engine::LogLevel::Error));
}

TEST_F(M3Board, AnEmptyDrawListIsReportedAndEveryListedTypeGetsWeightOne) {
    board->listedTileTypes = {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Diamond};
    engine::LogCapture capture;
    // Sets all nine weights to 0, so the first fill finds nothing. The fallback then gives the two
    // listed kinds 9 entries each, 18 in all.
    DrawOnly({});
    EXPECT_TRUE(capture.Contains("No tile type can be drawn", engine::LogLevel::Error));
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Skull), 9);
    EXPECT_EQ(CountOf(board->ValueRandomList(), M3_NodeTypeEnum::Diamond), 9);
    EXPECT_EQ(board->ValueRandomList().size(), 18u);

    // With nothing listed at all the nine kinds are drawn.
    board->listedTileTypes.clear();
    board->FillValueRandomList();
    // Nine kinds at weight 1 with nine entries each make 81.
    EXPECT_EQ(board->ValueRandomList().size(), 81u);
    for (int value = 1; value <= 9; ++value)
        EXPECT_EQ(CountOf(board->ValueRandomList(), static_cast<M3_NodeTypeEnum>(value)), 9) << value;
}

// With Diamond as the one kind that has weight, the blank cell's draw is certain. "None", "Empty"
// and the unknown name all end as None cells without a tile; the unknown name is also reported.
TEST_F(M3Board, TheLayoutNamesTilesIgnoringCaseAndBlankCellsDrawByWeight) {
    DrawOnly({M3_NodeTypeEnum::Diamond});
    engine::LogCapture capture;
    Lay({{"fire", "Skull", ""}, {"None", "Empty", "bogus"}});
    const struct {
        int x, y;
        M3_NodeTypeEnum type;
        std::string_view className;
    } cases[] = {{0, 0, M3_NodeTypeEnum::Fire, "M3_FireNode"},       {1, 0, M3_NodeTypeEnum::Skull, "M3_SkullNode"},
                 {2, 0, M3_NodeTypeEnum::Diamond, "M3_DiamondNode"}, {0, 1, M3_NodeTypeEnum::None, ""},
                 {1, 1, M3_NodeTypeEnum::None, ""},                  {2, 1, M3_NodeTypeEnum::None, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(At(c.x, c.y), c.type) << c.x << "," << c.y;
        Match3::M3_NodePiece* tile = Tile(c.x, c.y);
        if (c.className.empty()) {
            EXPECT_EQ(tile, nullptr) << c.x << "," << c.y;
            continue;
        }
        ASSERT_NE(tile, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(tile->Value(), c.type);
        EXPECT_EQ(Match3::M3_TilesFactory::ClassNameOf(tile->Value()), c.className);
        // The expected name has a second opening bracket before the row, as the board writes it:
        // the tile in column 2 of row 0 is "Node [2, [0]".
        EXPECT_EQ(tile->GetGameObject().Name(), "Node [" + std::to_string(c.x) + ", [" + std::to_string(c.y) + "]");
        const engine::Vec2 at = tile->AnchoredPosition();
        // Rows go down from the top, so y falls as the row grows. The diamond in column 2 of row 0
        // stands at (2.5, -0.5).
        EXPECT_FLOAT_EQ(at.x, D + S * static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(at.y, -D - S * static_cast<float>(c.y));
        EXPECT_FLOAT_EQ(tile->GetTransform().LocalScale().x, S);
    }
    EXPECT_TRUE(capture.Contains("Unknown node type - bogus", engine::LogLevel::Error));
}

TEST_F(M3Board, PointsOffTheBoardReadEmptyAndIgnoreWrites) {
    // Two wide and three high, so that mixing up width and height would show: column 2 is off this
    // board although row 2 is on it. The points tried lie one step past the left, right, bottom
    // and top edges.
    Lay({{"Skull", "Fire"}, {"Ice", "Coin"}, {"Coin", "Ice"}});
    for (const M3_Point p : {M3_Point{-1, 0}, M3_Point{2, 0}, M3_Point{0, 3}, M3_Point{0, -1}}) {
        board->SetValueAtPoint(p, M3_NodeTypeEnum::Skull);
        EXPECT_EQ(board->GetValueAtPoint(p), M3_NodeTypeEnum::Empty) << p.ToString();
        EXPECT_EQ(board->GetMatch3NodeAtPoint(p), nullptr) << p.ToString();
        board->ForceChangeValueAtPoint(p, M3_NodeTypeEnum::Coin);
    }
    // None of the writes beyond the edges may have landed in a neighbouring cell.
    EXPECT_EQ(At(0, 0), M3_NodeTypeEnum::Skull);
}

TEST_F(M3Board, SwappingValuesLeavesBothTilesWhereTheyAre) {
    Lay({{"Skull", "Fire"}});
    Match3::M3_NodePiece* skull = Tile(0, 0);
    Match3::M3_NodePiece* fire = Tile(1, 0);
    // Only the nodes' values change places. Until the tiles are moved too, At and Tile disagree
    // about a cell: here (0, 0) reads Fire but still holds the skull tile.
    board->SwapNodesValues({0, 0}, {1, 0});
    EXPECT_EQ(At(0, 0), M3_NodeTypeEnum::Fire);
    EXPECT_EQ(At(1, 0), M3_NodeTypeEnum::Skull);
    EXPECT_EQ(Tile(0, 0), skull);
    EXPECT_EQ(Tile(1, 0), fire);
    EXPECT_EQ(skull->IndexX(), 0);
    EXPECT_FLOAT_EQ(skull->AnchoredPosition().x, D);
}

TEST_F(M3Board, ATileWithinATenthOfItsTargetSnapsOntoItAndFartherOnesCloseAShareEachFrame) {
    Lay({{"Skull"}});
    Match3::M3_NodePiece* tile = Tile(0, 0);
    // Position is the place the tile is heading for, while AnchoredPosition is where it is now;
    // the test moves the second and leaves the first.
    const engine::Vec2 home = tile->Position();
    // A step covers 10 * 1/60 = 1/6 of the distance, so 3 becomes 2.5 and 0.11 becomes about
    // 0.092. That last one is already under 0.1 yet still counts as moving, because the distance
    // before the step decides. Exactly 0.1 snaps.
    const struct {
        float offset;
        bool moving;
        float after;  // the offset left after the step
    } cases[] = {{0.1f, false, 0}, {0.05f, false, 0}, {0.11f, true, 0.11f * 5 / 6}, {3, true, 2.5f}};
    for (const auto& c : cases) {
        tile->SetAnchoredPosition({home.x, home.y + c.offset});
        world->Step(1.0f / 60.0f);  // the step's frame time: a sixth of the way at speed 10
        EXPECT_EQ(tile->UpdateStateOfPiece(), c.moving) << c.offset;
        EXPECT_EQ(tile->IsPieceMoving(), c.moving);
        EXPECT_NEAR(tile->AnchoredPosition().y - home.y, c.after, 1e-4) << c.offset;
        EXPECT_FLOAT_EQ(tile->AnchoredPosition().x, home.x);
    }
}

TEST_F(M3Board, ForcingAValueReplacesTheTileInPlace) {
    Lay({{"Skull", "Fire"}});
    Match3::M3_NodePiece* old = Tile(1, 0);
    // Puts the old tile away from its cell, to show that the new one appears where the old one was
    // seen while its target stays the cell's own place, x = 1.5.
    old->SetAnchoredPosition({7, -3});
    // The weak reference can be asked whether the old tile still exists after its raw pointer may
    // no longer be followed.
    engine::Weak<Match3::M3_NodePiece> oldRef(old);
    board->ForceChangeValueAtPoint({1, 0}, M3_NodeTypeEnum::MoonMana);
    Match3::M3_NodePiece* now = Tile(1, 0);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_NE(dynamic_cast<Match3::M3_MoonManaNode*>(now), nullptr);
    EXPECT_EQ(At(1, 0), M3_NodeTypeEnum::MoonMana);
    EXPECT_FLOAT_EQ(now->AnchoredPosition().x, 7);
    EXPECT_FLOAT_EQ(now->AnchoredPosition().y, -3);
    EXPECT_FLOAT_EQ(now->Position().x, D + S);
    Frames(1);
    EXPECT_FALSE(oldRef.IsAlive());
}

TEST_F(M3Board, EachKindActsForTheMoverOrAgainstTheOpponent) {
    // Each row has a single amount that is not 0, and the flag says which of the two duellists
    // must receive it. All other counters must stay 0, on both sides.
    const struct {
        std::string_view name;
        int damage, fire, ice, coins, diamonds, chaos, sun, moon, star;
        bool againstOpponent;
    } cases[] = {
        {"Skull", 5, 0, 0, 0, 0, 0, 0, 0, 0, true},     {"Fire", 0, 5, 0, 0, 0, 0, 0, 0, 0, true},
        {"Ice", 0, 0, 5, 0, 0, 0, 0, 0, 0, true},       {"Coin", 0, 0, 0, 1, 0, 0, 0, 0, 0, false},
        {"Diamond", 0, 0, 0, 0, 1, 0, 0, 0, 0, false},  {"ChaosMana", 0, 0, 0, 0, 0, 5, 0, 0, 0, false},
        {"SunMana", 0, 0, 0, 0, 0, 0, 5, 0, 0, false},  {"MoonMana", 0, 0, 0, 0, 0, 0, 0, 5, 0, false},
        {"StarMana", 0, 0, 0, 0, 0, 0, 0, 0, 5, false},
    };
    // Only the fire amount is set here. The other expected amounts, 5 for skull and ice, 1 for
    // coin and diamond and 5 for mana, come from the values already in force.
    board->rules.defaultFireDamage = 5;
    for (const auto& c : cases) {
        Lay({{std::string(c.name)}});
        RecordingDuellist mover, other;
        mover.opponent = &other;
        other.opponent = &mover;
        Tile(0, 0)->OnDestroyAction(&mover, 0, 0);
        const RecordingDuellist& hit = c.againstOpponent ? other : mover;
        const RecordingDuellist& spared = c.againstOpponent ? mover : other;
        EXPECT_EQ(hit.damage, c.damage) << c.name;
        EXPECT_EQ(hit.fire, c.fire) << c.name;
        EXPECT_EQ(hit.ice, c.ice) << c.name;
        EXPECT_EQ(hit.coins, c.coins) << c.name;
        EXPECT_EQ(hit.diamonds, c.diamonds) << c.name;
        EXPECT_EQ(hit.mana[0], c.chaos) << c.name;
        EXPECT_EQ(hit.mana[1], c.sun) << c.name;
        EXPECT_EQ(hit.mana[2], c.moon) << c.name;
        EXPECT_EQ(hit.mana[3], c.star) << c.name;
        EXPECT_EQ(spared.damage + spared.fire + spared.ice + spared.coins + spared.diamonds + spared.mana[0] +
                      spared.mana[1] + spared.mana[2] + spared.mana[3],
                  0)
            << c.name;
    }
}

TEST_F(M3Board, TheDamageTilesTakeTheirAmountsFromTheRules) {
    // Two different amounts, neither of them the usual 5, so that a tile reading the other rule or
    // a fixed number would be noticed.
    board->rules.defaultTileDamage = 7;
    board->rules.defaultIceDamage = 2;
    Lay({{"Skull", "Ice"}});
    RecordingDuellist mover, other;
    mover.opponent = &other;
    Tile(0, 0)->OnDestroyAction(&mover, 0, 0);
    Tile(1, 0)->OnDestroyAction(&mover, 1, 0);
    EXPECT_EQ(other.damage, 7);
    EXPECT_EQ(other.ice, 2);
}

TEST_F(M3Board, EachKindFliesToItsOwnTarget) {
    Lay({{"Skull", "Coin", "Diamond", "SunMana"}});
    RecordingDuellist mover, other;
    mover.opponent = &other;
    engine::GameObject* health = world->CreateObject("health");
    engine::GameObject* coins = world->CreateObject("coins");
    engine::GameObject* diamonds = world->CreateObject("diamonds");
    engine::GameObject* sun = world->CreateObject("sun");
    other.health = health;
    mover.health = coins;  // the mover's own bar is not a skull's target
    mover.coinCounter = coins;
    mover.diamondCounter = diamonds;
    // The other pools stay null, so a tile that asked for the wrong pool would not return this
    // object.
    mover.manaBars[Match3::M3_ManaPool::Sun] = sun;
    EXPECT_EQ(Tile(0, 0)->GetTargetToFly(&mover), health);
    EXPECT_EQ(Tile(1, 0)->GetTargetToFly(&mover), coins);
    EXPECT_EQ(Tile(2, 0)->GetTargetToFly(&mover), diamonds);
    EXPECT_EQ(Tile(3, 0)->GetTargetToFly(&mover), sun);
    // Without a mover there is no opponent to look up, and the answer is null, not a crash.
    EXPECT_EQ(Tile(0, 0)->GetTargetToFly(nullptr), nullptr);
}

TEST_F(M3Board, DestroyedPiecesArePooledAndAFreeOneIsTakenAgain) {
    Lay({{"Skull", "Fire"}});
    Match3::M3_DestroyedPiece* first = board->DestroyPieceAnimate({0, 0}, nullptr);
    ASSERT_NE(first, nullptr);
    // The first piece was never sent flying, so it still counts as free and is handed out again
    // for another cell.
    EXPECT_EQ(board->DestroyPieceAnimate({1, 0}, nullptr), first);
    // Marks the piece as busy by hand. The next request then finds no free one and the pool grows
    // to two.
    first->CurrentlyFalling = true;
    Match3::M3_DestroyedPiece* second = board->DestroyPieceAnimate({1, 0}, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(board->DestroyedPieces().size(), 2u);
    EXPECT_EQ(&second->GetTransform().Parent()->GetGameObject(), board->flyingObjectsParent.Get());
}

TEST_F(M3Board, ADestroyedPieceHopsThenFliesToItsTargetAndFreesItself) {
    Lay({{"Skull"}});
    Match3::M3_DestroyedPiece* piece = board->DestroyPieceAnimate({0, 0}, nullptr);
    ASSERT_NE(piece, nullptr);
    piece->Fly(engine::Sprite{"art/match3/tiles/skull.png"}, {100, 100}, {0, 0}, {0, 0});
    EXPECT_TRUE(piece->CurrentlyFalling);
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    // The flight's 1.25 s take 75 frames, so 90 leave 15 to spare.
    Frames(90);  // 1.25 s of flight at 60 frames a second
    EXPECT_FALSE(piece->CurrentlyFalling);
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
}

TEST_F(M3Board, EmptyingTheBoardEndsOnlyWhenEveryTileHasFallenOutBelowIt) {
    std::vector<std::vector<std::string>> rows(7, std::vector<std::string>(6, "Coin"));
    Lay(rows);
    // The tiles are collected beforehand, because the nodes let go of them as soon as the emptying
    // starts and Tile would then return null.
    std::vector<Match3::M3_NodePiece*> all;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 7; ++y) all.push_back(Tile(x, y));
    engine::RoutineHandle emptying = board->StartRoutine(board->EmptyBoard(false));
    // No frame has passed yet: starting the routine runs its first part at once, and that part
    // already clears every cell.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 7; ++y) {
            EXPECT_EQ(At(x, y), M3_NodeTypeEnum::None);
            EXPECT_EQ(Tile(x, y), nullptr);
        }
    Frames(3);
    // The cells are empty but the tiles are still falling, and the routine must wait for them.
    EXPECT_TRUE(emptying.IsRunning());
    for (int i = 0; i < 600 && emptying.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(emptying.IsRunning());
    for (Match3::M3_NodePiece* tile : all) {
        EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
        // All 42 tiles head for the same row, the height 7 plus 3, whatever row they started from.
        // Row 10 lies at y = -0.5 - 10 = -10.5.
        EXPECT_EQ(tile->IndexY(), 7 + 3);
        EXPECT_FLOAT_EQ(tile->AnchoredPosition().y, -D - S * 10);
    }
}

TEST_F(M3Board, AForcedEmptyingDeactivatesTheTilesAtOnce) {
    Lay({{"Coin", "Ice"}});
    Match3::M3_NodePiece* coin = Tile(0, 0);
    engine::RoutineHandle emptying = board->StartRoutine(board->EmptyBoard(true));
    // The forced form finishes within the call that starts it, so its results can be checked
    // without stepping a frame.
    EXPECT_FALSE(emptying.IsRunning());
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(At(1, 0), M3_NodeTypeEnum::None);
}

TEST_F(M3Board, TemplatesAreFoundByTheirClassAndAMissingOneIsReported) {
    // The lookup goes by the class a template carries and returns the template's name, so the two
    // names differ.
    EXPECT_EQ(tiles->GetTilePrefabByType("M3_IceNode"), "M3_IceTile");
    EXPECT_EQ(tiles->GetPieceListLength(), 9);
    engine::LogCapture capture;
    EXPECT_EQ(tiles->GetTilePrefabByType("M3_NodePiece"), "");
    EXPECT_TRUE(capture.Contains("Couldn't retrieve piece prefab by class type - M3_NodePiece", engine::LogLevel::Error));
    // 42 is no tile kind. The factory must report the number and find no template, where the
    // lookup by name below ignores case.
    EXPECT_EQ(Match3::M3_TilesFactory::GetNodePieceByType(tiles, static_cast<M3_NodeTypeEnum>(42)), "");
    EXPECT_TRUE(capture.Contains("Couldn't retrieve node class by type - 42", engine::LogLevel::Error));
    EXPECT_EQ(Match3::M3_TilesFactory::GetNodePieceByType(tiles, std::string_view("starmana")), "M3_StarManaTile");
}

TEST_F(M3Board, ManaPoolsShowTheirTilesPicture) {
    const struct {
        int pool;
        std::string texture;
    } cases[] = {{Match3::M3_ManaPool::Chaos, "art/match3/tiles/chaos_mana.png"},
                 {Match3::M3_ManaPool::Sun, "art/match3/tiles/sun_mana.png"},
                 {Match3::M3_ManaPool::Moon, "art/match3/tiles/moon_mana.png"},
                 {Match3::M3_ManaPool::Star, "art/match3/tiles/star_mana.png"}};
    for (const auto& c : cases) {
        std::optional<engine::Sprite> sprite = tiles->GetManaImageByType(c.pool);
        ASSERT_TRUE(sprite) << c.pool;
        EXPECT_EQ(sprite->texture, c.texture);
    }
    // The valid pools are 0 to 3; these two values lie just outside and must give no picture.
    EXPECT_FALSE(tiles->GetManaImageByType(4));
    EXPECT_FALSE(tiles->GetManaImageByType(-1));
}

TEST_F(M3Board, ATileTemplateCarriesEveryPartItNeeds) {
    // Capturing starts before the layout, so a warning given while the tile is being made is
    // counted as well.
    engine::LogCapture capture;
    Lay({{"Fire"}});
    Match3::M3_NodePiece* tile = Tile(0, 0);
    EXPECT_NE(tile->TileCollider(), nullptr);
    EXPECT_NE(tile->TileSprite(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
    // A bare tile object reports what it lacks.
    world->CreateObject("bare")->AddComponent<Match3::M3_NodePiece>();
    // The bare object gets a frame before its reports are looked for.
    Frames(1);
    for (const char* missing : {"nodePiece is missing animator!", "Rect of the tile is missing!",
                                "Sprite renderer of the tile is missing!", "Tile collider of the tile is missing!",
                                "Animator for hints on node piece is missing!"})
        EXPECT_TRUE(capture.Contains(missing, engine::LogLevel::Warning)) << missing;
}

TEST_F(M3Board, ClearingTheBoardDestroysEveryTile) {
    Lay({{"Coin", "Ice"}, {"Skull", "Fire"}});
    board->ClearBoard();
    // Children are counted after a frame, since destroyed tiles need not leave their parent within
    // the call itself.
    Frames(1);
    EXPECT_EQ(board->boardParent.Get()->ChildCount(), 0u);
}

}  // namespace
}  // namespace Match3Test
