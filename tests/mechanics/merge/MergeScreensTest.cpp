/*
 * Drives the merge mode's interface pieces on a loaded level and checks what they show and which
 * calls they pass on. The item box takes its remove rule from the level's settings sheet, so its
 * tests write those sheets to scratch data and load them before building a box. The level button
 * reads its level record when an animation event arrives, and its animator only records triggers.
 * The visual templates and the shop button are checked on components built by hand, with their
 * references set before they are used.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/MRG_LevelData.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "mechanics/merge/MRG_LevelButton.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_SheetData.h"
#include "mechanics/merge/MRG_UIConfig.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "support/TriggerRecorder.h"

namespace {

using merge_test::MergeLevelFixture;

// The level's settings as the sheet writes them; a row only when the case names a value.
class MergeItemDescriptionTest : public MergeLevelFixture {
protected:
    // Writes a whole small level: a 2 by 1 board with two pieces, and soft fail and modifier
    // sheets with a header but no rows. A null canRemoveItems leaves the row out altogether, which
    // is a different case from a row with a blank value.
    void LoadSettings(content_test::ScratchData& data, const std::vector<std::string>* canRemoveItems) {
        std::vector<std::vector<std::string>> rows{{"#object", "#1"}, {"boardWidth", "2"}, {"boardHeight", "1"}};
        if (canRemoveItems) rows.push_back(*canRemoveItems);
        data.Write("orchard_gameplay/LevelSettings.json", MergeTest::Export(rows));
        data.Write("orchard_gameplay/1.json", MergeTest::Export({{"A", "B"}, {"apple1", "pear1"}}));
        data.Write("orchard_gameplay/LevelSoftFails.json", MergeTest::Export({{"#item", "#1"}}));
        data.Write("orchard_gameplay/LevelModifiers.json", MergeTest::Export({{"#object", "#parameter", "#1"}}));
        // Loading takes several steps and is run to its end here, so the flag can be read as soon
        // as this returns.
        MergeTest::RunToEnd(*world, levelManager->LoadLevelSheets("2_1", "orchard_gameplay", "1", true));
    }

    // A description box with its arrow and its remove button (and the button's fade group).
    Merge::MRG_ItemDescription* MakeBox() {
        // The text and both buttons are set before Init. The box's animator is not, and the fold
        // test adds it afterwards.
        engine::GameObject* box = world->CreateObject("ItemDescription");
        auto* description = box->AddComponent<Merge::MRG_ItemDescription>();
        description->DescriptionText.Reset(world->CreateObject("Text", box)->AddComponent<engine::Text>());
        description->ArrowButton.Reset(world->CreateObject("ArrowButton", box)->AddComponent<engine::Button>());
        engine::GameObject* remove = world->CreateObject("RemoveButton", box);
        // The group sits on the same object as the button, and the box fades and blocks the button
        // through it. The test keeps both pointers to read that state.
        removeGroup = remove->AddComponent<engine::CanvasGroup>();
        removeButton = remove->AddComponent<engine::Button>();
        description->RemoveButton.Reset(removeButton);
        description->Init();
        return description;
    }

    // A bare piece on no board. The test's own shared pointer keeps it alive after the box lets
    // go, so comparing addresses stays valid.
    static std::shared_ptr<Merge::MRG_NodeData> Piece() { return std::make_shared<Merge::MRG_NodeData>(); }

    engine::CanvasGroup* removeGroup = nullptr;
    engine::Button* removeButton = nullptr;
};

// The value is not used when hasRow is false. name only labels the case in a failure message.
struct FlagCase {
    const char* name;
    bool hasRow;
    const char* value;
    bool allowed;
};

TEST_F(MergeItemDescriptionTest, TheRemoveButtonShowsAndTakesTapsOnlyWhereTheLevelAllowsRemoving) {
    // Blank, "0", "false" and "no" mean off, whatever the capitals or the spaces around them, and
    // so does a missing row. Other text means on, even a word like "always".
    const FlagCase cases[] = {
        {"no row", false, "", false},     {"blank", true, "", false},     {"spaces", true, "  ", false},
        {"zero", true, "0", false},       {"false", true, "false", false}, {"FALSE padded", true, " FALSE ", false},
        {"no", true, "no", false},        {"No", true, "No", false},       {"one", true, "1", true},
        {"true", true, "true", true},     {"yes", true, "yes", true},      {"a word", true, "always", true},
    };
    int n = 0;
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case its own scratch folder, so no sheet from an earlier case can
        // be read again.
        content_test::ScratchData data(*world, "merge_remove_flag_" + std::to_string(n++));
        const std::vector<std::string> row{"canRemoveItems", c.value};
        LoadSettings(data, c.hasRow ? &row : nullptr);
        EXPECT_EQ(Merge::MRG_ItemDescription::canRemoveItems(), c.allowed);

        Merge::MRG_ItemDescription* box = MakeBox();
        const auto piece = Piece();
        box->SetItemDescription(piece);
        EXPECT_EQ(box->actualNodeData(), piece.get());
        // Hiding needs all three: alpha alone would leave an unseen button that still takes taps.
        EXPECT_FLOAT_EQ(removeGroup->alpha, c.allowed ? 1.0f : 0.0f);
        EXPECT_EQ(removeGroup->blocksRaycasts, c.allowed);
        EXPECT_EQ(removeButton->IsInteractable(), c.allowed);

        // A tap that reaches the button anyway removes nothing where removing is off.
        removeButton->onClick.Raise();
        // Raising onClick directly skips the raycast and interactable checks, so the handler has
        // to look at the level's flag itself. Where removing is allowed the box is empty
        // afterwards; elsewhere it still describes the piece.
        EXPECT_EQ(box->actualNodeData() == nullptr, c.allowed);
        EXPECT_EQ(box->DescriptionText.Get()->text.str() == Merge::MRG_ItemDescription::EMPTY_TEXT, c.allowed);
        // Zero in both kinds of case, for different reasons: the button was never shown, or the
        // box has just been emptied.
        EXPECT_FLOAT_EQ(removeGroup->alpha, 0.0f);
        // The old box is destroyed and the world stepped once, so the next case starts with only
        // its own box.
        world->Destroy(&box->GetGameObject());
        world->Step(1.0f / 60.0f);
    }
}

TEST_F(MergeItemDescriptionTest, OnlyTheDescribedPieceGoingAwayClearsTheBox) {
    content_test::ScratchData data(*world, "merge_remove_reset");
    const std::vector<std::string> row{"canRemoveItems", "1"};
    LoadSettings(data, &row);
    Merge::MRG_ItemDescription* box = MakeBox();
    const auto described = Piece(), other = Piece();
    box->SetItemDescription(described);

    // A piece that is not the described one goes away, and neither the text nor the button may
    // change.
    box->ResetDescription(other.get());
    EXPECT_EQ(box->actualNodeData(), described.get());
    EXPECT_FLOAT_EQ(removeGroup->alpha, 1.0f);

    box->ResetDescription(described.get());
    EXPECT_EQ(box->actualNodeData(), nullptr);
    EXPECT_EQ(box->DescriptionText.Get()->text.str(), "Item description");
    EXPECT_FLOAT_EQ(removeGroup->alpha, 0.0f);

    // Gameplay start clears whatever is described.
    box->SetItemDescription(other);
    // Null is not compared with the described piece: it means clear, whoever is described.
    box->ResetDescription(nullptr);
    EXPECT_EQ(box->actualNodeData(), nullptr);
}

TEST_F(MergeItemDescriptionTest, TheFoldArrowSetsToggleTrueThenFalse) {
    Merge::MRG_ItemDescription* box = MakeBox();
    // The controller has one bool and a single state without transitions, so nothing but the box's
    // own handler can change Toggle.
    auto* animator = box->GetGameObject().AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "Toggle", "type": "bool"}], "clips": {}, "layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle"}], "transitions": []}]})", "fold");
    ASSERT_NE(controller, nullptr);
    animator->SetController(controller);
    box->Animator.Reset(animator);
    // Three clicks are needed: the third shows that the arrow flips the value back and forth and
    // does not stop at false.
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        box->ArrowButton.Get()->onClick.Raise();
        seen.push_back(animator->GetBool("Toggle"));
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

// The button's side animations, driven as the score clip's events drive them, on an animator
// that records which triggers fired.
class MergeLevelButtonTest : public MergeLevelFixture {
protected:
    // FiredTriggers reports in the order of this list, not the order of firing: side2 fires after
    // side3 below and is still listed before it.
    static inline const std::vector<std::string> kTriggers{"score", "star_unlocked", "side1_unlocked", "side2_unlocked",
                                                           "side3_unlocked"};

    // Builds a button without its prefab. The level data is set by hand, and the recording
    // animator takes the place of the real one.
    Merge::MRG_LevelButton* MakeButton(const Root::LevelData& data) {
        engine::GameObject* object = world->CreateObject("MRG_LevelButton");
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(testsupport::TriggerRecorder(kTriggers));
        auto* button = object->AddComponent<Merge::MRG_LevelButton>();
        button->_animator.Reset(animator);
        button->levelData = data;
        return button;
    }

    // One frame lets the animator take in the triggers just set. The result adds up, so a later
    // call still lists triggers seen earlier.
    std::vector<std::string> Fired() {
        world->Step(1.0f / 60.0f);
        return testsupport::FiredTriggers(*animator, kTriggers);
    }

    engine::Animator* animator = nullptr;
};

TEST_F(MergeLevelButtonTest, TheSideAnimationsLightWhatTheSavedRecordHolds) {
    Root::LevelData data = *profile->GetAllLevelData("2_1");
    // This points into the record that the button's copy of the data also reads, which is why a
    // change made through it later reaches the button.
    auto* record = dynamic_cast<Merge::MRG_LevelData*>(data.MechanicData());
    ASSERT_NE(record, nullptr);
    // Played at the first difficulty, not reached, played at the easiest.
    record->sideObjectives = {1, -1, 0};
    Merge::MRG_LevelButton* button = MakeButton(data);
    // The objectives are 1, -1 and 0. Only -1 means not reached, so 0 must light its side as well;
    // a plain test for non-zero would lose side3.
    button->AnimateStar();
    button->AnimateSide1();
    button->AnimateSide2();
    button->AnimateSide3();
    EXPECT_EQ(Fired(), (std::vector<std::string>{"star_unlocked", "side1_unlocked", "side3_unlocked"}));

    // The record is read when the animation runs, so a later save counts.
    record->sideObjectives[1] = 2;
    // The same call that did nothing before now fires, because the second objective has gone from
    // -1 to 2 and the button kept no earlier answer.
    button->AnimateSide2();
    EXPECT_EQ(Fired(), (std::vector<std::string>{"star_unlocked", "side1_unlocked", "side2_unlocked", "side3_unlocked"}));
}

TEST_F(MergeLevelButtonTest, TheScoreAnimationRunsAndItsEndRecordsThatTheUnlockAnimationPlayed) {
    Root::LevelData data = *profile->GetAllLevelData("2_1");
    // Cleared first, so that the true read at the end can only come from the animation's end.
    data.RootData().unlockAnimationPlayed = false;
    Merge::MRG_LevelButton* button = MakeButton(data);
    int ended = 0, started = 0;
    button->_onScoreAnimationEnd = [&ended] { ++ended; };
    button->_onScoreAnimation = [&started] { ++started; };
    button->PlayButtonScoreAnimation();
    // The start callback runs within the call, but the end one waits for the clip's event, so the
    // button still counts as playing after a frame.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(button->PlayingScoreAnimaton());
    EXPECT_EQ(Fired(), (std::vector<std::string>{"score"}));
    EXPECT_EQ(ended, 0);
    // Called by hand, as the clip's last event would. Without it the button would stay in its
    // playing state.
    button->OnScoreAnimationEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(button->PlayingScoreAnimaton());
    // Read from the profile again and not from the local data, to show that the record itself was
    // changed.
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlockAnimationPlayed);
}

// With no animator there is no clip to send the end event, so the button must end the animation
// within the same call. Otherwise whoever waits for the end callback would wait for good.
TEST_F(MergeLevelButtonTest, ScoreAnimationEndsAtOnceWithoutAnAnimatorAndRecordsTheUnlockAnimation) {
    Root::LevelData data = *profile->GetAllLevelData("2_1");
    data.RootData().unlockAnimationPlayed = false;
    Merge::MRG_LevelButton* button = MakeButton(data);
    button->_animator.Reset(nullptr);
    int ended = 0;
    button->_onScoreAnimationEnd = [&ended] { ++ended; };
    button->PlayButtonScoreAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(button->PlayingScoreAnimaton());
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlockAnimationPlayed);
}

}  // namespace

namespace {

class MergeUIConfigTest : public merge_test::MergeLevelFixture {};

// Both kinds of match ignore capitals, so "COIN" fits the types "Coin" and "coin". coin1 matches
// entry 0 by type and entry 2 by id and takes the later one, while coin2 matches only the first.
// An order change in the list can therefore change a piece's look.
TEST_F(MergeUIConfigTest, EachPieceTakesTheTemplateOfTheLastEntryThatMatchesItsIdOrKind) {
    auto* ui = world->CreateObject("UIConfig")->AddComponent<Merge::MRG_UIConfig>();
    using By = Merge::ClickableNodePrefabType;
    // The last entry looks for "apple1" among types, where no piece has it, so apple1 keeps the
    // default template although its id is the same word.
    ui->clickableNodePrefabs = {{"COIN", By::TYPE, "CoinTemplate"},
                                {"Apple2", By::NAME, "BigAppleTemplate"},
                                {"coin1", By::NAME, "GoldCoinTemplate"},
                                {"apple1", By::TYPE, "NeverTemplate"}};
    // Only id and type are filled in, the two fields the entries are matched against.
    Merge::MergePiecesSheetData apple1{.id = "apple1", .type = "NORMAL"}, apple2{.id = "apple2", .type = "NORMAL"},
        coin1{.id = "coin1", .type = "Coin"}, coin2{.id = "coin2", .type = "coin"};
    struct Case {
        const Merge::MergePiecesSheetData* row;
        const char* expected;
    } cases[] = {{nullptr, "MRG_ClickableNode"},
                 {&apple1, "MRG_ClickableNode"},
                 {&apple2, "BigAppleTemplate"},
                 // Matched by kind first and by id later: the later entry wins.
                 {&coin1, "GoldCoinTemplate"},
                 {&coin2, "CoinTemplate"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row ? c.row->id : "no row");
        EXPECT_EQ(ui->GetClickableNode(c.row), c.expected);
    }
}

}  // namespace

namespace {

// A shop that counts the times the HUD asks for it.
class CountingShop : public Merge::MRG_SoftFailManager {
public:
    // The HUD is never handed this object and has to find it in the world as a soft fail manager.
    // The override counts the call and opens no shop.
    int opened = 0;
    void ShowMergeItemsShop() override { ++opened; }
};

class MergeHudTest : public merge_test::MergeLevelFixture {};

TEST_F(MergeHudTest, TheShopButtonAsksTheSoftFailManagerOncePerTapHoweverOftenTheHudIsPrepared) {
    auto* shop = world->CreateObject("SoftFail")->AddComponent<CountingShop>();
    engine::GameObject* object = world->CreateObject("HUD Horizontal");
    auto* hud = object->AddComponent<Merge::MRG_HUD>();
    auto* button = world->CreateObject("ShopButton", object)->AddComponent<engine::Button>();
    hud->shopButton.Reset(button);
    auto* label = world->CreateObject("LevelId", object)->AddComponent<engine::Text>();
    hud->levelId.Reset(label);
    world->Step(1.0f / 60.0f);

    hud->InitStartUI();
    hud->InitStartUI();  // every load of the merge managers prepares the HUD again
    // Two preparations must leave one click handler. With two, the first tap would already count
    // 2.
    button->onClick.Raise();
    EXPECT_EQ(shop->opened, 1);
    // The second tap shows that the handler stays in place after it has run once.
    button->onClick.Raise();
    EXPECT_EQ(shop->opened, 2);
    // The label shows the id of the level the fixture has current, filled in while the HUD is
    // prepared.
    EXPECT_EQ(label->text.str(), "2_1");
}

}  // namespace
