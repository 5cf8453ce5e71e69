// The sort-items minigame through the player's pointer: pieces tapped in order fly to their
// slots and win; a tap out of turn sends every piece home; taps while pieces fly, on a placed
// piece or on nothing are ignored; a second launch starts from the first one's start.
#include <string>
#include <vector>

#include "minigames/MinigamePointerWorld.h"
#include "minigames/MinigameSORTITEMS.h"

namespace minigame_test {
namespace {

using Root::MinigameSORTITEMS;

class SortItemsTest : public MinigamePointerWorld {
protected:
    void SetUp() override {
        MinigamePointerWorld::SetUp();
        root = world->CreateObject("Shelf");
        game = root->AddComponent<MinigameSORTITEMS>();
        TimesFor(*game, 30, 20, 10, 50);
    }

    // Pieces along the bottom, their slots along the top, in tapping order.
    void Pieces(int count) {
        for (int i = 0; i < count; ++i) {
            const float x = -3.0f + 2.0f * static_cast<float>(i);
            game->elementButtons.emplace_back(Piece(*root, "Jar" + std::to_string(i), {x, -2}));
            engine::GameObject* slot = world->CreateObject("Place" + std::to_string(i), root);
            slot->GetTransform().SetPosition({x, 2, 1});
            game->slots.emplace_back(slot);
        }
        root->SetActive(false);
    }

    void LaunchGame() {
        LaunchRun(*game);
        Step(1);
    }

    engine::Vec3 At(int i) const { return game->elementButtons[static_cast<size_t>(i)].Get()->GetTransform().Position(); }
    engine::Vec2 Start(int i) const { return {-3.0f + 2.0f * static_cast<float>(i), -2}; }
    void Tap(int i) { TapAt(Start(i)); }
    // Long enough for a flight of 0.4 s and a way back.
    void Settle() { Step(64); }

    engine::GameObject* root = nullptr;
    MinigameSORTITEMS* game = nullptr;
};

TEST_F(SortItemsTest, PiecesTappedInOrderFlyToTheirSlotsAndTheRunEndsASecondLater) {
    Pieces(3);
    LaunchGame();
    for (int i = 0; i < 3; ++i) {
        Tap(i);
        Step(32);  // the 0.4 s flight and a little more
        EXPECT_FLOAT_EQ(At(i).y, 2);
        EXPECT_FLOAT_EQ(At(i).z, 1 - 0.01f);
        if (i == 0) {
            // The placed piece, tapped on its slot, starts no flight and locks nothing.
            TapAt({-3, 2});
            EXPECT_FALSE(game->inputLocked);
        }
    }
    Step(32);  // 0.6 s of the wait
    EXPECT_TRUE(outcomes.empty());
    Step(32);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(SortItemsTest, ATapOutOfTurnSendsEveryPieceHomeAndTheOrderStartsAgain) {
    Pieces(3);
    LaunchGame();
    Tap(0);
    Settle();
    Tap(2);
    Step(10);
    EXPECT_TRUE(game->inputLocked);  // flying: a tap now is lost
    Tap(1);
    EXPECT_FALSE(game->elements[1].placed);
    Settle();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(At(i).y, -2) << i;
        EXPECT_FALSE(game->elements[static_cast<size_t>(i)].placed);
    }
    EXPECT_FALSE(game->inputLocked);
    for (int i = 0; i < 3; ++i) {
        Tap(i);
        Settle();
    }
    Step(70);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(SortItemsTest, TapsOnAPlacedPieceOrOnNothingAreIgnoredAndOnePieceWinsAtOnce) {
    Pieces(1);
    LaunchGame();
    game->OnButtonUp(nullptr);
    TapAt({3, 0});
    EXPECT_FALSE(game->elements[0].placed);
    Tap(0);
    Settle();
    ASSERT_TRUE(game->elements[0].placed);
    // The placed piece now sits on its slot: tapped there it stays.
    TapAt({-3, 2});
    EXPECT_FLOAT_EQ(At(0).y, 2);
    Step(70);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(SortItemsTest, ASecondLaunchStartsFromTheFirstLaunchsStartWithFreshRecords) {
    Pieces(2);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LaunchGame();
        ASSERT_EQ(game->elements.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(At(i).y, -2);
            EXPECT_FLOAT_EQ(game->elements[static_cast<size_t>(i)].originPosition.y, -2);
            EXPECT_FALSE(game->elements[static_cast<size_t>(i)].placed);
        }
        Tap(0);
        Settle();
        Tap(1);
        Settle();
        Step(70);
        EXPECT_EQ(outcomes.size(), static_cast<size_t>(run + 1));
        EXPECT_EQ(outcomes.back(), "success");
    }
}

}  // namespace
}  // namespace minigame_test
