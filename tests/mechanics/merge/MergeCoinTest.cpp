// Coins: a tap collects a coin into the level's wallet and score, its picture flies to the
// HUD's counter, and the counter shows the wallet when it lands.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_CurrencyManager.h"
#include "mechanics/merge/MRG_GameplayCore.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_NodeData_Coin.h"
#include "mechanics/merge/MergeEnergyFixture.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_FlyingObject.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace {

using namespace Merge;
using MergeTest::EnergyFixture;

// Builds a level around the energy fixture's board: wallet, score, bus and the HUD's counter. What
// the bus and the hub announce is recorded in events and scores, so a test can check both the
// order and the number of announcements.
class Coins : public EnergyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because everything below is added to its world.
        EnergyFixture::SetUp();
        engine::GameObject* managers = world->CreateObject("Level");
        wallet = managers->AddComponent<MRG_CurrencyManager>();
        level = managers->AddComponent<MRG_LevelManager>();
        managers->AddComponent<MRG_MoveOnBoardManager>();
        core = world->CreateObject("Gameplay")->AddComponent<MRG_GameplayCore>();
        bus->Init();
        bus->CollectCoin.Add([this](int amount) { events.push_back("CollectCoin " + std::to_string(amount)); });
        bus->CollectPiece.Add([this](MRG_NodeData* piece) {
            events.push_back("CollectPiece " + (piece->MergePieceData() ? piece->MergePieceData()->id : "?"));
        });
        hub->ScoreAdded.Add([this](int amount) { scores.push_back(amount); });

        // The UI starts without a flying canvas, so a test that does not call WithFlyingCanvas
        // takes the path where no picture flies.
        ui = world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* counterObject = world->CreateObject("CoinCounter", nullptr, true);
        counter = counterObject->AddComponent<MRG_CoinCounter>();
        counter->coinsCounterText = world->CreateObject("Text", counterObject, true)->AddComponent<Root::SkinableText>();
        engine::GameObject* icon = world->CreateObject("Icon", counterObject, true);
        icon->GetTransform().SetPosition({4, 3, 0});
        counter->coinsCounterIcon = icon->AddComponent<Root::SkinableImage>();
        // Init runs once the text and the icon are in place, and the counter then shows the empty
        // wallet as "0".
        counter->Init();
    }

    // The UI's flying canvas with a coin template whose flights the test can follow.
    void WithFlyingCanvas() {
        engine::GameObject* canvasObject = world->CreateObject("FlyingCanvas", nullptr, true);
        canvasObject->GetRectTransform()->SetSizeDelta({1000, 600});
        auto* canvas = canvasObject->AddComponent<Root::ROOT_FlyingCanvas>();
        engine::GameObject* flyer = world->CreateObject("FlyingTemplate", nullptr, true);
        flyer->GetRectTransform()->SetSizeDelta({40, 40});
        engine::GameObject* picture = world->CreateObject("Image", flyer, true);
        auto* flying = flyer->AddComponent<Root::ROOT_FlyingObject>();
        flying->_image = picture->AddComponent<engine::Image>();
        // The template is switched off so that it does not count as a picture in flight itself.
        flyer->SetActive(false);
        canvas->_template = flyer;
        ui->flyingCanvas = canvas;
        flyingCanvas = canvas;
    }

    // Finds the living pictures on active objects under the canvas. It reads flyingCanvas
    // unchecked, so WithFlyingCanvas must have been called first.
    std::vector<Root::ROOT_FlyingObject*> Flights() const {
        std::vector<Root::ROOT_FlyingObject*> found;
        for (auto* f : flyingCanvas->GetGameObject().GetComponentsInChildren<Root::ROOT_FlyingObject>(false))
            if (f->IsAlive()) found.push_back(f);
        return found;
    }

    // Gives null for an empty cell as well as for a piece of another kind, so a non-null result
    // also proves the cell's type.
    MRG_NodeData_Coin* Coin(int x, int y) const { return dynamic_cast<MRG_NodeData_Coin*>(Node(x, y)); }
    std::string Shown() const { return counter->coinsCounterText.Get()->text.str(); }
    int Wallet() const { return wallet->GetResourcesFromWallet("coin"); }

    MRG_CurrencyManager* wallet = nullptr;
    MRG_LevelManager* level = nullptr;
    MRG_GameplayCore* core = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ROOT_FlyingCanvas* flyingCanvas = nullptr;
    MRG_CoinCounter* counter = nullptr;
    std::vector<std::string> events;
    std::vector<int> scores;
};

TEST_F(Coins, ATapPaysTheWalletAndTheScoreOnceAndTheCounterShowsItWhenThePictureLands) {
    WithFlyingCanvas();
    engine::LogCapture capture;
    Lay({{"coin1", "apple1"}});
    ASSERT_NE(Coin(0, 0), nullptr);
    EXPECT_EQ(Coin(0, 0)->coinData.amount, 5);
    // The tap settles wallet, score and events at once, before any frame has run; only the counter
    // waits for the picture.
    Coin(0, 0)->OnInsideBoardItemTap();

    EXPECT_EQ(events, (std::vector<std::string>{"CollectCoin 5", "CollectPiece coin1"}));
    EXPECT_EQ(Wallet(), 5);
    EXPECT_EQ(core->GameplayScore(), 5);
    EXPECT_EQ(scores, std::vector<int>{5});
    ASSERT_EQ(Flights().size(), 1u);
    // Wallet and counter differ on purpose here: 5 is already paid, but the picture carrying it is
    // still on its way.
    EXPECT_EQ(Shown(), "0");

    Frames(1);
    EXPECT_EQ(Ids(), std::vector<std::string>{". apple1"});
    EXPECT_TRUE(VisualsUnder(board->boardParent).size() == 1u);
    // Ninety frames are enough for the flight to end. The events are counted again afterwards to
    // show that the landing pays nothing a second time.
    Frames(90);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(Shown(), "5");
    EXPECT_EQ(events.size(), 2u);
    // The emptied cell is no bad object while its reset waits for the frame's end.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST_F(Coins, TwoCoinsOfFiveAndTenEndTheCounterAtFifteen) {
    WithFlyingCanvas();
    Lay({{"coin1", "coin2"}});
    Coin(0, 0)->OnInsideBoardItemTap();
    // The second coin is tapped ten frames after the first, and the counter must still end at 5 +
    // 10 = 15.
    Frames(10);
    Coin(1, 0)->OnInsideBoardItemTap();
    Frames(120);
    EXPECT_EQ(Wallet(), 15);
    EXPECT_EQ(core->GameplayScore(), 15);
    EXPECT_EQ(Shown(), "15");
    EXPECT_EQ(Ids(), std::vector<std::string>{". ."});
}

TEST_F(Coins, WithoutAFlyingCanvasTheCounterShowsTheWalletAtOnce) {
    Lay({{"coin2"}});
    Coin(0, 0)->OnInsideBoardItemTap();
    // No frame runs between the tap and this check, so the counter has to be updated within the
    // tap itself.
    EXPECT_EQ(Shown(), "10");
}

TEST_F(Coins, ALockedARockedOrAStaticCoinIgnoresTaps) {
    struct Case {
        const char* cell;
        bool isStatic;
    };
    // The lock and the rock come from the cell's text, while the static flag is set on the record
    // after the build. The board is laid anew for each case, so no state carries over.
    for (const Case c : {Case{"coin1(2)", false}, Case{"coin1(Rock)", false}, Case{"coin1", true}}) {
        Lay({{c.cell}});
        Coin(0, 0)->isStatic = c.isStatic;
        Coin(0, 0)->OnInsideBoardItemTap();
        Frames(1);
        EXPECT_EQ(Ids(), std::vector<std::string>{"coin1"}) << c.cell;
        EXPECT_TRUE(events.empty()) << c.cell;
        EXPECT_EQ(Wallet(), 0) << c.cell;
    }
}

TEST_F(Coins, ALockedCoinOnceOpenedByEnergyIsCollected) {
    Lay({{"apple1", "coin1(2)"}});
    // The coin's lock is at level 2, and 2 energy is released from the apple beside it, just
    // enough to open it. The tap that follows must then work as on any free coin.
    energy->ReleaseEnergy(energy->FindItemsToUnlock(2, *Node(0, 0)));
    Coin(1, 0)->OnInsideBoardItemTap();
    EXPECT_EQ(Wallet(), 5);
}

TEST_F(Coins, AQuickPressAndReleaseOnTheCoinCollectsIt) {
    Lay({{"coin1", "apple1"}});
    MRG_ClickableNode* visual = Coin(0, 0)->ClickableNode();
    ASSERT_NE(visual, nullptr);
    // Goes through the pointer handlers of the visual rather than calling the tap directly. Two
    // frames between press and release keep it a quick tap.
    visual->OnPointerDown();
    Frames(2);
    visual->OnPointerUp();
    Frames(1);
    EXPECT_EQ(Wallet(), 5);
    EXPECT_EQ(Ids(), std::vector<std::string>{". apple1"});
}

TEST_F(Coins, ACoinWithoutACoinRowIsReportedAndCollectedForNothing) {
    // The capture has to start before the board is laid, because the missing row is reported
    // during the build and not at the tap.
    engine::LogCapture capture;
    Lay({{"coin9"}});
    EXPECT_TRUE(capture.Contains("A coin without a Coin row: coin9", engine::LogLevel::Error));
    Coin(0, 0)->OnInsideBoardItemTap();
    Frames(1);
    // The amount falls back to 0, yet both events are still sent and the cell is emptied, so a
    // faulty row does not leave a stuck coin.
    EXPECT_EQ(events, (std::vector<std::string>{"CollectCoin 0", "CollectPiece coin9"}));
    EXPECT_EQ(Ids(), std::vector<std::string>{"."});
}

TEST_F(Coins, EqualCoinsMergeLikePieces) {
    Lay({{"coin1", "coin1", "coin1"}});
    EXPECT_TRUE(rule->Merge(Node(1, 0), Node(1, 0)));
    EXPECT_EQ(Ids(), std::vector<std::string>{". coin2 ."});
    // The amount comes from coin2's own row: three coins of 5 become one of 10, not 15.
    EXPECT_EQ(Coin(1, 0)->coinData.amount, 10);
}

TEST_F(Coins, TheWalletKnowsOnlyWhatWasAddedAndTheNextLevelStartsItEmpty) {
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), 0);
    wallet->AddResourcesToWallet("coin", 3);
    wallet->AddResourcesToWallet("coin", 4);
    wallet->AddResourcesToWallet("gem", 1);
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), 7);
    EXPECT_EQ(wallet->GetResourcesFromWallet("gem"), 1);
    // A resource that was never added reads as 0, with no entry needed in the wallet.
    EXPECT_EQ(wallet->GetResourcesFromWallet("star"), 0);
    // These amounts went straight into the wallet, past the bus, so the counter has to be
    // refreshed by hand.
    counter->Refresh();
    EXPECT_EQ(Shown(), "7");

    // Preparing the next level empties the wallet; the counter's Init then shows the new value.
    level->PrepareGameplay();
    counter->Init();
    EXPECT_TRUE(wallet->Wallet.empty());
    EXPECT_EQ(Shown(), "0");
}

TEST_F(Coins, TheBusPaysEachCollectionIntoTheWalletOnceHoweverOftenItIsStarted) {
    // SetUp has already started the bus, so this is a second start. If it subscribed the wallet
    // again, 5 and 2 would be paid twice and give 14.
    bus->Init();
    bus->OnCollectCoin(5);
    bus->OnCollectCoin(2);
    EXPECT_EQ(Wallet(), 7);
}

}  // namespace
