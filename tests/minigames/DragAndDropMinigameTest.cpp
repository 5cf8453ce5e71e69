// The drag-and-drop minigame: which pairs a launch uses, carrying pieces with the player's
// pointer, drops on the right, a wrong and no slot, shared and overlapping slots, the reset
// groups, spawn points, random placement, bad set-ups, autoplay and a second launch.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MinigamePointerWorld.h"
#include "minigames/ROOT_DraggedAndDropped.h"
#include "minigames/ROOT_MinigameDragAndDrop.h"

namespace minigame_test {
namespace {

using Root::ROOT_DraggedAndDropped;
using Root::ROOT_MinigameDragAndDrop;
using DnD = ROOT_MinigameDragAndDrop;

class DragAndDropTest : public MinigamePointerWorld {
protected:
    void SetUp() override {
        MinigamePointerWorld::SetUp();
        engine::Random::Of(engine::World::Current()).Seed(7);
        root = world->CreateObject("Puzzle");
        game = root->AddComponent<DnD>();
        game->finishDelay = 0.25f;
        back = world->CreateObject("Background", root);
        back->SetLayer(kMinigameLayer);
        back->GetTransform().SetPosition({0, 0, 5});
        back->AddComponent<engine::BoxCollider2D>()->size = {10.24f, 7.68f};
        back->AddComponent<Root::ClickCallback>();
        game->background.Reset(back);
        game->onVictory.Add([this] { heard.push_back("victory"); });
        game->onProperSlotPicked.Add([this](engine::GameObject* o) { heard.push_back("proper " + o->Name()); });
        game->onWrongSlotPicked.Add([this](engine::GameObject* o) { heard.push_back("wrong " + o->Name()); });
        game->onElementPicked.Add([this](engine::GameObject* o) { heard.push_back("picked " + o->Name()); });
        game->onClickEvent.Add([this](engine::GameObject* o) { heard.push_back("click " + o->Name()); });
        TimesFor(*game, 30, 20, 10, 50);
        root->SetActive(false);
    }

    // A piece with its slot; the pair is appended to the configured pairs.
    ROOT_DraggedAndDropped* Pair(const std::string& name, engine::Vec2 at, engine::Vec2 slotAt, engine::GameObject* slot = nullptr) {
        auto* piece = Piece<ROOT_DraggedAndDropped>(*root, name, at, {0.6f, 0.6f});
        piece->GetGameObject().AddComponent<engine::SpriteRenderer>();
        piece->onDroppedOnProper.Add([this, name] { heard.push_back(name + " on proper"); });
        piece->onDroppedOnWrong.Add([this, name] { heard.push_back(name + " on wrong"); });
        piece->onDroppedNotOnProper.Add([this, name] { heard.push_back(name + " not on proper"); });
        piece->onReset.Add([this, name] { heard.push_back(name + " reset"); });
        if (!slot) {
            slot = world->CreateObject("Slot" + name, root);
            slot->GetTransform().SetPosition({slotAt.x, slotAt.y, 0});
            slot->AddComponent<engine::SpriteRenderer>();
        }
        DnD::ElementPair pair;
        pair.draggedElement.Reset(piece);
        pair.slotObject.Reset(slot);
        game->pairs.push_back(pair);
        return piece;
    }

    void LaunchGame() {
        LaunchRun(*game);
        Step(1);
    }

    DnD::Element* Record(const ROOT_DraggedAndDropped* piece) const {
        for (const auto& e : game->_elements)
            if (e->Button.Get() == piece) return e.get();
        return nullptr;
    }
    static engine::Vec2 At(const engine::Component* c) {
        const engine::Vec3 p = c->GetTransform().Position();
        return {p.x, p.y};
    }
    static engine::Vec2 At(const engine::GameObject* o) {
        const engine::Vec3 p = o->GetTransform().Position();
        return {p.x, p.y};
    }
    // Through the piece's own click target, at exact world points.
    void Carry(ROOT_DraggedAndDropped* piece, engine::Vec2 to) {
        Root::ClickCallback* click = piece->GetClickCallback();
        click->Click(Root::ActionButtonEventType::ButtonDown, piece->GetTransform().Position());
        click->Click(Root::ActionButtonEventType::ButtonHold, {to.x, to.y, 0});
        click->Click(Root::ActionButtonEventType::ButtonUp, {to.x, to.y, 0});
    }
    int ActivePieces() const {
        int n = 0;
        for (const DnD::ElementPair& p : game->pairs) n += p.draggedElement.Get()->GetGameObject().ActiveSelf();
        return n;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* back = nullptr;
    DnD* game = nullptr;
    std::vector<std::string> heard;
};

testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected) {
    if (std::abs(actual.x - expected.x) <= 1e-4f && std::abs(actual.y - expected.y) <= 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", "
                                       << expected.y << ")";
}

TEST_F(DragAndDropTest, ALaunchUsesAsManyPairsAsItsCountAllowsAndHidesTheRest) {
    struct Case {
        bool useCount;
        int count;
        int used;
    };
    const std::vector<Case> cases{{true, 1, 1}, {true, 0, 0}, {true, 2, 2}, {true, 9, 3}, {false, 0, 3}};
    Pair("A", {-3, 2}, {2, 2});
    Pair("B", {-3, 0}, {2, 0});
    Pair("C", {-3, -2}, {2, -2});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useCount << " " << c.count);
        game->useObjectsCount = c.useCount;
        game->objectsCount = c.count;
        LaunchGame();
        EXPECT_EQ(static_cast<int>(game->_elements.size()), c.used);
        EXPECT_EQ(ActivePieces(), c.used);
        for (const DnD::ElementPair& p : game->pairs) {
            const bool shown = p.draggedElement.Get()->GetGameObject().ActiveSelf();
            EXPECT_EQ(p.slotObject.Get()->ActiveSelf(), shown) << p.slotObject.Get()->Name();
            EXPECT_EQ(Record(p.draggedElement.Get()) != nullptr, shown);
        }
        game->OnCloseMiniGameByX();
        Step(2);
    }
}

TEST_F(DragAndDropTest, PiecesCarriedByThePointerOntoTheirSlotsWinTheRun) {
    game->useObjectsCount = false;
    game->positionResetGroup = DnD::PositionResetGroup::ElementsNotPlacedInSlots;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    auto* b = Pair("B", {-3, -1}, {2, -1});
    engine::GameObject* place = world->CreateObject("PlaceA", root);
    place->GetTransform().SetPosition({2.7f, 1.4f, 0});
    game->pairs[0].placeForElement.Reset(&place->GetTransform());
    LaunchGame();
    // Pieces sit in front of the background, slots just behind them.
    EXPECT_FLOAT_EQ(a->GetTransform().Position().z, 4.5f);
    EXPECT_FLOAT_EQ(game->pairs[0].slotObject.Get()->GetTransform().Position().z, 4.9f);

    DragFromTo({-3, 1}, {2.05f, 1.02f});
    ASSERT_TRUE(Record(a)->Placed);
    EXPECT_TRUE(Near(At(a), engine::Vec2{2.7f, 1.4f}));
    EXPECT_FLOAT_EQ(a->GetTransform().Position().z, 4.9f - DnD::Z_SHIFT);
    EXPECT_EQ(heard, (std::vector<std::string>{"picked A", "A on proper", "click SlotA", "proper A"}));
    heard.clear();

    // B onto A's slot: wrong; its group sends it home.
    DragFromTo({-3, -1}, {2, 1});
    EXPECT_FALSE(Record(b)->Placed);
    EXPECT_TRUE(Near(At(b), engine::Vec2{-3, -1}));
    EXPECT_EQ(heard, (std::vector<std::string>{"picked B", "B reset", "wrong B", "B on wrong", "B not on proper"}));
    // A placed piece cannot be picked up again.
    heard.clear();
    DragFromTo({2.7f, 1.4f}, {0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_TRUE(outcomes.empty());

    DragFromTo({-3, -1}, {1.98f, -0.97f});
    EXPECT_EQ(heard.front(), "picked B");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "victory"), heard.end());
    Step(30);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(game->StarsReached(), 3);
    // The end puts the pieces back where the launch found them.
    EXPECT_TRUE(Near(At(a), engine::Vec2{-3, 1}));
    EXPECT_TRUE(game->_elements.empty());
}

TEST_F(DragAndDropTest, ADropCountsOverASlotUpToExactlyTheFillingDistance) {
    struct Case {
        engine::Vec2 offset;
        bool placed;
    };
    const std::vector<Case> cases{{{0.5f, 0}, true}, {{0, -0.5f}, true}, {{0.25f, 0.25f}, true}, {{0.5f + 1e-3f, 0}, false},
                                  {{0, 0.5f + 1e-3f}, false}};
    game->slotFillingDistance = 0.5f;
    game->positionResetGroup = DnD::PositionResetGroup::ElementsNotPlacedInSlots;
    auto* a = Pair("A", {-3, 0}, {1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        LaunchGame();
        Carry(a, {1 + c.offset.x, 1 + c.offset.y});
        EXPECT_EQ(Record(a)->Placed, c.placed);
        game->OnCloseMiniGameByX();
        Step(2);
    }
}

TEST_F(DragAndDropTest, TwoPairsOnOneSlotShareItAndUnderFillAllSlotsOnePieceThereIsEnough) {
    game->useObjectsCount = false;
    game->victoryCondition = DnD::VictoryCondition::FillAllSlots;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    auto* b = Pair("B", {-3, 0}, {0, 0}, game->pairs[0].slotObject.Get());
    auto* c = Pair("C", {-3, -1}, {2, -1});
    LaunchGame();
    ASSERT_EQ(game->_slots.size(), 2u);
    EXPECT_EQ(game->_slots[0]->InitialCount(), 2);
    EXPECT_EQ(game->_slots[1]->InitialCount(), 1);
    Carry(b, {2, 1});
    EXPECT_TRUE(Record(b)->Placed);
    EXPECT_TRUE(game->_slots[0]->Filled());
    EXPECT_EQ(game->_slots[0]->Count, 1);
    Carry(c, {2, -1});
    EXPECT_EQ(heard.back(), "proper C");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "victory"), heard.end());
    // A further right drop during the finish delay wins again; the run still ends once.
    Carry(a, {2, 1});
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "victory"), 2);
    Step(40);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(DragAndDropTest, AWrongDropSendsBackTheConfiguredGroup) {
    using G = DnD::PositionResetGroup;
    struct Case {
        G group;
        bool aStaysPlaced;
        bool cGoesHome;
    };
    const std::vector<Case> cases{{G::None, true, false},
                                  {G::ElementsNotPlacedInSlots, true, true},
                                  {G::ElementsPlacedInSlots, false, false},
                                  {G::AllElements, false, true}};
    game->useObjectsCount = false;
    game->scaleUp = 0.5f;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    Pair("B", {-3, 0}, {2, 0});
    auto* c = Pair("C", {-3, -1}, {2, -1});
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.group));
        game->positionResetGroup = k.group;
        LaunchGame();
        Carry(a, {2, 1});
        ASSERT_TRUE(Record(a)->Placed);
        Carry(c, {2, 0});  // on B's slot
        EXPECT_EQ(Record(a)->Placed, k.aStaysPlaced);
        EXPECT_EQ(game->_slots[0]->Filled(), k.aStaysPlaced);
        EXPECT_TRUE(Near(At(a), k.aStaysPlaced ? engine::Vec2{2, 1} : engine::Vec2{-3, 1}));
        EXPECT_TRUE(Near(At(c), k.cGoesHome ? engine::Vec2{-3, -1} : engine::Vec2{2, 0}));
        // Back at its recorded scale wherever it lies.
        EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 1);
        game->OnCloseMiniGameByX();
        Step(2);
    }
}

TEST_F(DragAndDropTest, OverlappingSlotsResolveToTheOneConnectedFirst) {
    game->useObjectsCount = false;
    game->positionResetGroup = DnD::PositionResetGroup::None;
    engine::LogCapture capture;
    Pair("B", {-3, 0}, {1.05f, 0});
    auto* a = Pair("A", {-3, 1}, {1, 0});
    LaunchGame();
    EXPECT_TRUE(capture.Contains("Slot SlotA is too close to other slots!", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("Slot SlotB is too close to other slots!", engine::LogLevel::Warning));
    // Within reach of both: B's slot was connected first, so A's drop is wrong.
    Carry(a, {1.03f, 0});
    EXPECT_FALSE(Record(a)->Placed);
    EXPECT_EQ(heard.back(), "A not on proper");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "wrong A"), heard.end());
}

TEST_F(DragAndDropTest, ASlotOutsideTheCameraIsReportedAndItsPairHidden) {
    engine::Camera* camera = cameras->minigamePopupCamera1024x768.Get();
    camera->orthographicSize = 4;
    cameras->CurrentAspect = 1;
    const float edge = 4.0f - DnD::CAMERA_PADDING;  // the rectangle's right edge
    const float d = 0.5f;
    game->slotFillingDistance = d;
    game->useObjectsCount = false;
    auto* touching = Pair("Touching", {-3, 1}, {edge - d, 0});
    auto* outside = Pair("Outside", {-3, -1}, {edge - d + 0.01f, 2});
    engine::LogCapture capture;
    LaunchGame();
    EXPECT_TRUE(touching->GetGameObject().ActiveSelf());
    EXPECT_FALSE(outside->GetGameObject().ActiveSelf());
    EXPECT_FALSE(game->pairs[1].slotObject.Get()->ActiveSelf());
    EXPECT_EQ(game->_elements.size(), 1u);
    EXPECT_TRUE(capture.Contains("MinigameDragAndDrop:Puzzle - Slot SlotOutside is too close to minigame boundaries! It will not be used!",
                                 engine::LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("SlotTouching is too close"));
}

TEST_F(DragAndDropTest, SpawnPointsDealOnlyThePairsThereAreWithOneReport) {
    game->objectsUsing = DnD::ObjectsUsing::SpawnPointsPlacement;
    game->useObjectsCount = false;
    auto* a = Pair("A", {-4, 3}, {4, 3});
    auto* b = Pair("B", {-4, 2}, {4, 2});
    std::vector<engine::Vec2> pieceSpots{{-2, 1}, {-2, 0}, {-2, -1}}, slotSpots{{2, 1}, {2, 0}, {2, -1}};
    for (size_t i = 0; i < pieceSpots.size(); ++i) {
        engine::GameObject* p = world->CreateObject("PieceSpot", root);
        p->GetTransform().SetPosition({pieceSpots[i].x, pieceSpots[i].y, 0});
        engine::GameObject* s = world->CreateObject("SlotSpot", root);
        s->GetTransform().SetPosition({slotSpots[i].x, slotSpots[i].y, 0});
        game->spawnPointsPairs.push_back({engine::Weak<engine::Transform>(&p->GetTransform()), engine::Weak<engine::Transform>(&s->GetTransform())});
    }
    engine::LogCapture capture;
    LaunchGame();
    ASSERT_EQ(game->_elements.size(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("There is not enough pairs for all spawnPointsPairs!", engine::LogLevel::Error));
    EXPECT_FALSE(capture.Contains("Not all spawnPoints got"));
    // Piece i on spot i, its slot on slot spot i, in draw order.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Near(At(game->_elements[i]->Object()), pieceSpots[i]));
        EXPECT_TRUE(Near(At(game->_elements[i]->slot->SceneObject.Get()), slotSpots[i]));
    }
    // Each piece still belongs to its own slot: carried there it is placed.
    Carry(a, At(game->pairs[0].slotObject.Get()));
    Carry(b, At(game->pairs[1].slotObject.Get()));
    EXPECT_TRUE(Record(a)->Placed && Record(b)->Placed);
}

TEST_F(DragAndDropTest, RandomPlacementKeepsPiecesInsideTheAreaOrReportsAnEmptyOne) {
    game->useObjectsCount = false;
    game->placeRandomly = true;
    engine::GameObject* box = world->CreateObject("Limiter", root);
    box->GetTransform().SetPosition({-2, 0, 0});
    auto* limiter = box->AddComponent<engine::BoxCollider2D>();
    limiter->size = {3, 4};
    game->randomPlacementLimiter.Reset(limiter);
    for (int i = 0; i < 6; ++i) Pair("P" + std::to_string(i), {0, 0}, {1.0f + 0.5f * static_cast<float>(i % 3), 1.0f - static_cast<float>(i / 3)});
    LaunchGame();
    for (const auto& e : game->_elements) {
        const engine::Vec2 at = At(e->Object());
        EXPECT_GE(at.x, -3.5f);
        EXPECT_LE(at.x, -0.5f);
        EXPECT_GE(at.y, -2.0f);
        EXPECT_LE(at.y, 2.0f);
        EXPECT_FLOAT_EQ(e->OriginalPosition.x, e->Position().x);
    }
    game->OnCloseMiniGameByX();
    Step(2);

    game->horizontalBoundariesDistance = 20;
    engine::LogCapture capture;
    LaunchGame();
    EXPECT_TRUE(capture.Contains("Camera boundaries are overlapping! Try changing parameters in Puzzle", engine::LogLevel::Error));
    for (const auto& e : game->_elements) EXPECT_FLOAT_EQ(e->OriginalPosition.x, e->Position().x);
}

TEST_F(DragAndDropTest, AFailedDropHidesThePieceForTheDelayEvenWhenItWentHome) {
    game->withFailedDelay = true;
    game->failedAttemptDelay = 0.5f;
    game->positionResetGroup = DnD::PositionResetGroup::AllElements;
    auto* a = Pair("A", {-3, 0}, {2, 0});
    LaunchGame();
    Carry(a, {0, 0});
    EXPECT_TRUE(Near(At(a), engine::Vec2{-3, 0}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    Frames(20, 1.0f / 60);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    Frames(20, 1.0f / 60);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
}

TEST_F(DragAndDropTest, AutoplayWinsAndASecondLaunchPlaysAlike) {
    game->useObjectsCount = false;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    auto* b = Pair("B", {-3, -1}, {2, -1});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        heard.clear();
        LaunchGame();
        EXPECT_EQ(game->_elements.size(), 2u);
        EXPECT_TRUE(Near(At(a), engine::Vec2{-3, 1}));
        EXPECT_TRUE(Near(At(b), engine::Vec2{-3, -1}));
        game->ShowMinigameResultAndFinish();
        Frames(60);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "victory"), 1);
        EXPECT_EQ(outcomes.size(), static_cast<size_t>(run + 1));
        EXPECT_EQ(outcomes.back(), "success");
    }
    // The second run by hand, through the pointer, after two autoplayed ones.
    LaunchGame();
    DragFromTo({-3, 1}, {2, 1});
    EXPECT_TRUE(Record(a)->Placed);
}

TEST_F(DragAndDropTest, OffsetDraggingThroughTheBackgroundKeepsTheGrabOffset) {
    game->dragType = DnD::DragType::Offset;
    game->slotFillingDistance = 0.3f;
    auto* a = Pair("A", {-3, 0}, {2, 1});
    LaunchGame();
    // Grabbed 0.2 to the right of its centre, moved along the background only.
    Root::ClickCallback* piece = a->GetClickCallback();
    Root::ClickCallback* board = back->GetComponent<Root::ClickCallback>();
    piece->Click(Root::ActionButtonEventType::ButtonDown, {-2.8f, 0, 0});
    for (engine::Vec2 to : {engine::Vec2{-1.8f, 0.5f}, engine::Vec2{0.2f, 1}, engine::Vec2{2.2f, 1}})
        board->Click(Root::ActionButtonEventType::ButtonHold, {to.x, to.y, 0});
    EXPECT_TRUE(Near(At(a), engine::Vec2{2, 1}));
    board->Click(Root::ActionButtonEventType::ButtonUp, {2.2f, 1, 0});
    EXPECT_TRUE(Record(a)->Placed);
}

TEST_F(DragAndDropTest, AHiddenPlacedPieceShowsAgainAtItsStartWhenItsGroupResets) {
    game->useObjectsCount = false;
    game->withDisappearing = true;
    game->positionResetGroup = DnD::PositionResetGroup::ElementsPlacedInSlots;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    auto* b = Pair("B", {-3, -1}, {2, -1});
    LaunchGame();
    Carry(a, {2, 1});
    ASSERT_TRUE(Record(a)->Placed);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    Carry(b, {0, 0});  // beside every slot
    EXPECT_FALSE(Record(a)->Placed);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Near(At(a), engine::Vec2{-3, 1}));
    EXPECT_FALSE(game->_slots[0]->Filled());
    // The dropped piece itself is not in the group: it stays where it was let go.
    EXPECT_TRUE(Near(At(b), engine::Vec2{0, 0}));
}

TEST_F(DragAndDropTest, HighlightsFollowTheCarriedPieceAndTheConstantSwitches) {
    struct Case {
        bool slotsAlways, elementsAlways, ownSlotWhileCarried;
        int slotAtRest, pieceAtRest, ownSlotCarried, otherSlotCarried;
    };
    const std::vector<Case> cases{{false, false, false, 0, 0, 0, 0},
                                  {false, false, true, 0, 0, 1, 0},
                                  {true, false, false, 1, 0, 1, 1},
                                  {false, true, false, 0, 1, 0, 0}};
    game->useObjectsCount = false;
    auto* a = Pair("A", {-3, 1}, {2, 1});
    Pair("B", {-3, -1}, {2, -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slotsAlways << c.elementsAlways << c.ownSlotWhileCarried);
        game->slotsHighlighted = c.slotsAlways;
        game->elementsHighlighted = c.elementsAlways;
        game->highlightElementsSlots = c.ownSlotWhileCarried;
        LaunchGame();
        DnD::Element* piece = Record(a);
        EXPECT_EQ(game->_slots[0]->highlight->useHighlight, c.slotAtRest);
        EXPECT_EQ(piece->highlight->useHighlight, c.pieceAtRest);
        Root::ClickCallback* click = a->GetClickCallback();
        click->Click(Root::ActionButtonEventType::ButtonDown, {-3, 1, 0});
        click->Click(Root::ActionButtonEventType::ButtonHold, {0, 0, 0});  // over no slot
        EXPECT_EQ(piece->highlight->useHighlight, 1);
        EXPECT_EQ(game->_slots[0]->highlight->useHighlight, c.ownSlotCarried);
        EXPECT_EQ(game->_slots[1]->highlight->useHighlight, c.otherSlotCarried);
        // Over its own slot the slot lights whatever the switches say.
        click->Click(Root::ActionButtonEventType::ButtonHold, {2, 1, 0});
        EXPECT_EQ(game->_slots[0]->highlight->useHighlight, 1);
        click->Click(Root::ActionButtonEventType::ButtonUp, {2, 1, 0});
        EXPECT_EQ(piece->highlight->useHighlight, c.pieceAtRest);
        EXPECT_EQ(game->_slots[0]->highlight->useHighlight, c.slotAtRest);
        game->OnCloseMiniGameByX();
        Step(2);
    }
}

}  // namespace
}  // namespace minigame_test
