#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RewardTestSupport.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/example/E_BriefingManager.h"
#include "framework/IBriefingManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/BriefingStar.h"
#include "screens/HowToPlayPanel.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "screens/ScorePanel.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/SkinableImage.h"

namespace {

using Mechanics::MechanicsEnum;
using Root::ROOT_BriefingPopup;

// The mechanic's side of a briefing, as a test double: it places `icons` main icons and
// records what the core asked of it.
class FakeBriefing : public engine::Component, public Mechanics::IBriefingManager {
public:
    // How many main icons the next opening places; tests change it between openings, so a leftover
    // icon shows up as a wrong count.
    int icons = 1;
    // Passed to the popup by name for main and bonus icons alike, so it has to match a file in the
    // template folder for a real icon to appear.
    std::string iconTemplate = "RewardIcon";
    // One entry per call, in call order. Tests compare these strings literally, so changing the
    // wording here breaks their expectations.
    std::vector<std::string> calls;

    void PrepareMechanicBriefingData(const std::string& levelId) override { calls.push_back("data " + levelId); }
    // The log entry tells whether the core passed a level record or null. Icons are spawned
    // through the popup rather than built here, which is how they come under its main rewards
    // parent: with icons at 3, an opening leaves three living children there.
    Mechanics::RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData, ROOT_BriefingPopup& popup,
                                                             Root::Difficulty, const std::string& levelId) override {
        calls.push_back("main " + levelId + (levelData ? " record" : " none"));
        Mechanics::RewardPlaceHolders placed;
        for (int i = 0; i < icons; ++i) placed.push_back(popup.SpawnMainReward(iconTemplate));
        return placed;
    }
    // Switches the bonus parent on itself before spawning. The test for unrecognised mechanics
    // relies on this: when nobody calls this method, the parent must be found off, even though the
    // level before had turned it on.
    Mechanics::RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData* levelData, ROOT_BriefingPopup& popup,
                                                              Root::Difficulty, const std::string& levelId) override {
        calls.push_back("bonus " + levelId + (levelData ? " pair" : " none"));
        popup.ToggleBonusRewardParent(true);
        return {popup.SpawnBonusReward(iconTemplate)};
    }
    // Logs the request but spawns nothing, so an empty list is what the core has to cope with for
    // this group.
    Mechanics::RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData*, ROOT_BriefingPopup&,
                                                                   Root::Difficulty, const std::string& levelId) override {
        calls.push_back("additional " + levelId);
        return {};
    }
    // The action is dropped, so a press of the play button in these tests can only run what was
    // wired elsewhere.
    void PreparePlayButton(std::function<void()>) override { calls.push_back("play button"); }
    // An empty std::function converts to false, so the suffix appears only when the opening
    // carried a back action. That is how a test tells a navigation bar opening from one made from
    // the map.
    void PreparePopupUI(ROOT_BriefingPopup& popup, const std::string& levelId, Root::Difficulty, std::function<void()>,
                        std::function<void()> onBack) override {
        calls.push_back(std::string("ui ") + levelId + (onBack ? " with back" : ""));
        popup.SetLevelText("Level " + levelId);
    }
    void OnBriefingOpenAction(const std::string& levelId) override { calls.push_back("opened " + levelId); }
    void OnBriefingClosedAction() override { calls.push_back("closed"); }
};

// The pointers to components come from AddComponent and are not deleted here; only the profile is
// held by shared ownership, together with whoever else keeps it as the current one.
class BriefingTest : public rewardtest::RewardFixture {
protected:
    // The base set-up has to run first, since the world, the save folder and the UI used below are
    // inherited from it.
    void SetUp() override {
        RewardFixture::SetUp();
        Root::Reach<Root::Switches>().DebugMode(true);
        Mechanics::MechanicsConnector::Init();
        hub_ = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
        // Records every announced id, including those of levels without a mechanic. The lambda
        // holds the fixture's address, so it may only run while the fixture lives.
        hub_->BriefingPopupOpen.Add([this](const std::string& id) { opened_.push_back(id); });
        // Reward icon templates are built by name from the template folder.
        templates_ = saveDir_ / "templates";
        // An output stream does not create missing folders, so without this step the template
        // files would silently not be written.
        std::filesystem::create_directories(templates_);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the folder is handed to the scene loader. The placeholder's icon
        // reference is left out here; the star test writes a fuller version over it.
        std::ofstream(templates_ / "RewardIcon.json")
            << R"({"name": "RewardIcon", "rect": {"sizeDelta": [96, 96]}, "components": [{"type": "RewardPlaceHolder"}],
                  "children": [{"name": "Icon", "rect": {"sizeDelta": [80, 80]}, "components": [{"type": "SkinableImage"}]}]})";
        // Well-formed, but without a RewardPlaceHolder component, so it stands for a template that
        // exists and still cannot serve as a reward.
        std::ofstream(templates_ / "NotAReward.json") << R"({"name": "NotAReward", "components": []})";
        engine::SceneFiles::Of(*world_).SetTemplateFolder(templates_);

        profile_ = std::make_shared<Root::ROOT_PlayerProfile>();
        profile_->AddSlot("Player");
        // The fixture keeps its own pointer to the profile, so that levels can be added after the
        // manager has been initialised.
        Root::ROOT_PlayerProfile::SetCurrent(profile_);

        fake_ = world_->CreateObject("ExampleBriefing")->AddComponent<FakeBriefing>();
        Mechanics::MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BriefingManager.Set(fake_, fake_);

        popup_ = BuildPopup();
        ui_->briefingPopup = popup_;
        engine::GameObject* panel = Rect("ScorePanel", nullptr, {400, 200}, false);
        auto* score = panel->AddComponent<Root::ScorePanel>();
        score->levelDescriptionText = Label("Description", panel);
        score->levelScoreText = Label("Score", panel);
        manager_ = world_->CreateObject("Briefing")->AddComponent<Root::ROOT_BriefingManager>();
        // The panel is created outside MainLayout, while the tests look for the shown one inside
        // it, so finding one there proves that the manager put it there.
        manager_->externalBriefingScorePanel = score;
        // Runs only after the popup is registered with the UI and the score panel is assigned.
        manager_->Init();
        Steps(1);
    }

    // Wires each field in code, as a scene file would otherwise do. The root becomes active only
    // once every part is assigned, and Init follows that, so neither step meets a half-wired
    // popup.
    ROOT_BriefingPopup* BuildPopup() {
        engine::GameObject* root = Rect("BriefingPopup", nullptr, {1200, 800}, false);
        root->AddComponent<engine::Canvas>();
        auto* popup = root->AddComponent<ROOT_BriefingPopup>();
        popup->MainLayout = Rect("MainLayout", root);
        popup->levelRewardsMainParent = Rect("Rewards", root);
        popup->mainRewardsParent = Rect("Main", popup->levelRewardsMainParent.Get());
        popup->bonusRewardsParent = Rect("Bonus", popup->levelRewardsMainParent.Get());
        popup->additionalRewardsParent = Rect("Additional", popup->levelRewardsMainParent.Get());
        popup->levelPreview = Rect("Preview", root)->AddComponent<engine::Image>();
        popup->levelNumber = Label("LevelNumber", root);
        popup->MLHeader = Label("MLHeader", root);
        popup->playButton = ButtonOn("BriefingPlayButton", root);
        popup->closeButton = {ButtonOn("BriefingCloseButton", root)};
        popup->_retrunBtn = ButtonOn("ReturnButton", root);
        root->SetActive(true);
        popup->Init();
        return popup;
    }
    Root::ROOT_LevelData& Level(const std::string& id, const std::string& mechanic, int bestScore = 0) {
        auto data = std::make_shared<Root::LevelData>();
        data->RootData().levelType = mechanic;
        data->RootData().bestScore = bestScore;
        profile_->AllLevelsDatas()[id] = data;
        return data->RootData();
    }
    // Skips children that are destroyed but still listed under the parent; counting the raw list
    // could report icons that have already been cleared.
    static int AliveChildren(engine::GameObject* o) {
        int n = 0;
        for (const auto& child : o->Children()) n += child->IsAlive() ? 1 : 0;
        return n;
    }
    // Looks only at living direct children of the main layout. None gives null, so callers that
    // dereference the result count on a panel being there; two or more fail the test and the last
    // one is returned.
    Root::ScorePanel* ShownScorePanel() {
        Root::ScorePanel* found = nullptr;
        int count = 0;
        for (const auto& child : popup_->MainLayout->Children())
            if (child->IsAlive())
                if (auto* panel = child->GetComponent<Root::ScorePanel>()) {
                    found = panel;
                    ++count;
                }
        EXPECT_LE(count, 1);
        return found;
    }
    // Always opens at Medium difficulty, then runs one frame before anything is checked. Leaving
    // out the back action imitates an opening from the map.
    void Open(const std::string& levelId, std::function<void()> onClick = {}, std::function<void()> onBack = {}) {
        manager_->OpenBriefingForLevel(levelId, Root::Difficulty::Medium, std::move(onClick), std::move(onBack));
        Steps(1);
    }

    Root::ROOT_EventManager* hub_ = nullptr;
    std::filesystem::path templates_;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile_;
    FakeBriefing* fake_ = nullptr;
    ROOT_BriefingPopup* popup_ = nullptr;
    Root::ROOT_BriefingManager* manager_ = nullptr;
    // Level ids in the order the event hub announced them.
    std::vector<std::string> opened_;
};

TEST_F(BriefingTest, OpeningTwiceLeavesOnlyTheSecondLevelsIconsAndOneScorePanel) {
    Level("1_1", "E", 4200);
    Level("1_2", "E", 0);
    fake_->icons = 3;
    Open("1_1");
    EXPECT_EQ(AliveChildren(popup_->mainRewardsParent.Get()), 3);
    EXPECT_EQ(ShownScorePanel()->levelScoreText->text, "4200");
    // Three icons, then one: if the first opening's icons survived, the count below would be 4
    // instead of 1.
    fake_->icons = 1;
    popup_->Close();
    Open("1_2");
    EXPECT_EQ(AliveChildren(popup_->mainRewardsParent.Get()), 1);
    EXPECT_EQ(popup_->_mainRewards.size(), 1u);
    EXPECT_EQ(AliveChildren(popup_->bonusRewardsParent.Get()), 1);
    Root::ScorePanel* panel = ShownScorePanel();
    ASSERT_NE(panel, nullptr);
    // The manager must point at the panel now on show, not at the one left from the first level.
    EXPECT_EQ(manager_->currentExternalPanel.Get(), panel);
    EXPECT_EQ(panel->levelScoreText->text, "0") << "a best score of 0 shows as 0";
    EXPECT_EQ(panel->levelDescriptionText->text, "ui_briefing_content_1_2");
    EXPECT_EQ(popup_->CurrentlyShownLevelID(), "1_2");
    EXPECT_TRUE(popup_->isOpen);
    EXPECT_EQ(opened_, (std::vector<std::string>{"1_1", "1_2"}));
    // The second opening accounts for the last six entries, so the first opening and its close are
    // cut off. The comparison also fixes the order: data, the three reward groups, the popup's UI,
    // and the opened notice at the end.
    const std::vector<std::string> second(fake_->calls.end() - 6, fake_->calls.end());
    EXPECT_EQ(second, (std::vector<std::string>{"data 1_2", "main 1_2 record", "bonus 1_2 pair", "additional 1_2",
                                                 "ui 1_2", "opened 1_2"}));
}

// A level without a recognised mechanic opens empty, and nothing of the level before stays
// armed: its play button would start that level.
TEST_F(BriefingTest, ALevelWithoutARecognisedMechanicOpensEmptyAndCannotStartTheLevelBefore) {
    Level("1_1", "E", 10);
    Level("9_1", "NoSuchMechanic", 10);
    // Two ways to end up without a mechanic: a record whose type is unknown, and no record at all.
    // Both log the missing mechanic, but only the second also logs the null level data.
    for (const char* level : {"9_1", "no_record"}) {
        SCOPED_TRACE(level);
        engine::LogCapture log;
        std::vector<std::string> started;
        // A proper level goes first, so that there are icons, a score panel and a play action that
        // could wrongly remain.
        Open("1_1", [&] { started.push_back("1_1"); });
        popup_->Close();
        // Drops the first level's entries, its close included, so that anything logged later must
        // come from the level without a mechanic.
        fake_->calls.clear();
        Open(level, [&] { started.push_back(level); });
        EXPECT_TRUE(popup_->isOpen);
        EXPECT_EQ(popup_->CurrentlyShownLevelID(), level);
        EXPECT_EQ(AliveChildren(popup_->mainRewardsParent.Get()), 0);
        EXPECT_FALSE(popup_->bonusRewardsParent->ActiveSelf());
        EXPECT_EQ(ShownScorePanel(), nullptr);
        EXPECT_TRUE(log.Contains("Couldn't prepare popup ui because no mechanic was presented!", engine::LogLevel::Error));
        EXPECT_EQ(log.Contains("Couldn't get Mechanics type because LevelData is null!"), std::string(level) == "no_record");
        // Neither action may run: not the one left from the first level, and not the one passed
        // with this opening either.
        popup_->playButton->Press();
        EXPECT_TRUE(started.empty()) << "the play button ran " << (started.empty() ? "" : started[0]);
        popup_->Close();
        EXPECT_TRUE(fake_->calls.empty()) << "no mechanic heard of the opening or the close";
        EXPECT_EQ(opened_.back(), level);
    }
}

TEST_F(BriefingTest, ThePlayButtonRunsTheOpenersActionOncePerOpening) {
    Level("1_1", "E");
    int plays = 0;
    Open("1_1", [&] { ++plays; });
    popup_->playButton->Press();
    popup_->playButton->Press();
    EXPECT_EQ(plays, 1) << "a double click starts the level once";
    EXPECT_TRUE(popup_->isOpen) << "the play button does not close the popup by itself";
    popup_->Close();
    // Adding 10 tells the two actions apart: 1 + 10 gives 11, while the old action running again
    // would give 2, and both running would give 12.
    Open("1_1", [&] { plays += 10; });
    popup_->playButton->Press();
    EXPECT_EQ(plays, 11);
}

TEST_F(BriefingTest, TheCloseButtonTellsTheMechanicOnceAndForgetsTheLevel) {
    Level("1_1", "E");
    Open("1_1");
    // Clears the opening's entries so that the whole log can be compared with the single close
    // notice.
    fake_->calls.clear();
    engine::Button* close = popup_->closeButton[0].Get();
    close->Press();
    // This press meets a popup that is already closed and must not notify the mechanic again.
    close->Press();
    EXPECT_EQ(fake_->calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(popup_->isOpen);
    EXPECT_EQ(popup_->CurrentlyShownLevelID(), "");
}

TEST_F(BriefingTest, OnlyTheNavigationBarsOpeningRewiresTheReturnButton) {
    Level("1_1", "E");
    int backs = 0;
    Open("1_1");  // from the map: the return button keeps its own Return
    popup_->_retrunBtn->Press();
    EXPECT_FALSE(popup_->isOpen);
    EXPECT_EQ(backs, 0);

    Open("1_1", {}, [&] { ++backs; });
    EXPECT_NE(std::find(fake_->calls.begin(), fake_->calls.end(), "ui 1_1 with back"), fake_->calls.end());
    popup_->_retrunBtn->Press();
    // The popup is already closed here, so the second press must not run the back action again;
    // the count stays at 1.
    popup_->_retrunBtn->Press();
    EXPECT_FALSE(popup_->isOpen);
    EXPECT_EQ(backs, 1) << "return, then the bar's back action, once";

    // No back action is passed this time, yet the press below raises the count from 1 to 2,
    // because the action wired by the previous opening still runs.
    Open("1_1");  // from the map again: the bar's wiring stays
    popup_->_retrunBtn->Press();
    EXPECT_EQ(backs, 2);
}

TEST_F(BriefingTest, AMissingRewardTemplateGivesAPlaceholderShownNowhere) {
    Level("1_1", "E");
    // The names fail at different points: NoSuchTemplate has no file, while NotAReward has one
    // that lacks the reward component. The outcome has to be the same.
    for (const char* name : {"", "NoSuchTemplate", "NotAReward"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        fake_->iconTemplate = name;
        fake_->icons = 2;
        Open("1_1");
        // The caller still gets one usable object per request rather than null, so a mechanic can
        // set texts on it without checking; the call in the loop below exercises that.
        EXPECT_EQ(popup_->_mainRewards.size(), 2u);
        for (const auto& icon : popup_->_mainRewards) {
            ASSERT_NE(icon.Get(), nullptr);
            EXPECT_FALSE(icon->gameObject()->ActiveInHierarchy());
            icon->SetAmmountText("1");
        }
        EXPECT_EQ(AliveChildren(popup_->mainRewardsParent.Get()), 0);
        EXPECT_TRUE(log.Contains("Couldn't instantiate reward prefab as it is null.", engine::LogLevel::Error));
        popup_->Close();
    }
    // With a good template and the icon count still at 2, exactly two living icons must appear,
    // with none of the placeholders from the loop among them.
    fake_->iconTemplate = "RewardIcon";
    Open("1_1");
    EXPECT_EQ(AliveChildren(popup_->mainRewardsParent.Get()), 2) << "the strays went with the clearing";
}

TEST_F(BriefingTest, RewardDisplaysAreLookedUpByTheirExactId) {
    auto* config = world_->CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    auto* uiConfig = world_->CreateObject("UIConfig")->AddComponent<Root::ROOT_UIConfig>();
    config->UIConfig = uiConfig;
    Root::LevelRewardUIData star("StarIcon");
    star._id = "Star";
    star._rewardAction._actionType = Root::RewardAction::ActionType::FlyToCurrencyCanvas;
    star._rewardAction._parameter = "premium_currency";
    uiConfig->_levelRewardUIs = {star};
    // Returned when no id matches, so a caller gets a usable display even after a miss.
    manager_->_defaultDummyUIData = Root::LevelRewardUIData("DummyIcon");
    engine::LogCapture log;
    const Root::LevelRewardUIData& found = manager_->GetRewardUIDataByName("Star");
    EXPECT_EQ(found.RewardPrefab(), "StarIcon");
    EXPECT_EQ(found.RewardAction().RewardActionType(), Root::RewardAction::ActionType::FlyToCurrencyCanvas);
    EXPECT_EQ(found.RewardAction().Parameter(), "premium_currency");
    // The capture spans both lookups, so the absence of the error has to be checked before the
    // failing lookup below writes it.
    EXPECT_FALSE(log.Contains("Couldn't find LevelRewardUIData"));
    // Differs from the stored id only in its capital letter, which is enough to miss and fall back
    // to the dummy.
    EXPECT_EQ(manager_->GetRewardUIDataByName("star").RewardPrefab(), "DummyIcon");
    EXPECT_TRUE(log.Contains("Couldn't find LevelRewardUIData with the name - star. Check if its added to UIConfig of the "
                             "project.",
                             engine::LogLevel::Error));
}

// The template mechanic's briefing: one star icon per star of the record, shown once won.
TEST_F(BriefingTest, TheTemplateMechanicShowsAStarIconPerStarAndTheLevelCaption) {
    auto* config = world_->CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    auto* uiConfig = world_->CreateObject("UIConfig")->AddComponent<Root::ROOT_UIConfig>();
    config->UIConfig = uiConfig;
    Root::LevelRewardUIData star("RewardIcon");
    star._id = "Star";
    uiConfig->_levelRewardUIs = {star};
    // Overwrites the fixture's template with one whose placeholder refers to its Icon child,
    // because this test reads the icon through that reference.
    std::ofstream(templates_ / "RewardIcon.json")
        << R"({"name": "RewardIcon", "rect": {"sizeDelta": [96, 96]},
              "components": [{"type": "RewardPlaceHolder", "_icon": {"ref": "Icon", "component": "SkinableImage"}}],
              "children": [{"name": "Icon", "rect": {"sizeDelta": [80, 80]}, "components": [{"type": "SkinableImage"}]}]})";
    auto* example = world_->CreateObject("E")->AddComponent<Example::E_BriefingManager>();
    Mechanics::MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BriefingManager.Set(example, example);
    // A value of -1 marks a star not won, while 0 counts as won. The record {0, -1, 2} therefore
    // gives three placeholders, with the icons of the first and third shown.
    Level("1_3", "E", 77).stars = {0, -1, 2};
    Open("1_3");
    ASSERT_EQ(popup_->_mainRewards.size(), 3u);
    std::vector<bool> shown;
    for (const auto& icon : popup_->_mainRewards) shown.push_back(icon->_icon->gameObject()->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(popup_->levelNumber->text, "level 1_3");
    EXPECT_FALSE(popup_->MLHeader->gameObject()->ActiveSelf());
    EXPECT_EQ(ShownScorePanel()->levelScoreText->text, "77");
}

TEST_F(BriefingTest, FewerStarsHideTheRestAndMoveTheFirstIntoTheMiddle) {
    std::vector<Root::BriefingStar*> stars;
    engine::GameObject* starsRow = Rect("Stars");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = Rect("Star" + std::to_string(i), starsRow);
        // Each star gets its own place and scale: x of 0, 100 and 200, and x scales of 1, 2 and 3.
        // The checks can then tell whose placement a star has taken.
        o->GetTransform().SetLocalPosition({static_cast<float>(i) * 100, 0, 0});
        o->GetTransform().SetLocalScale({1.0f + static_cast<float>(i), 1, 1});
        stars.push_back(o->AddComponent<Root::BriefingStar>());
    }
    popup_->_stars = {stars[0], stars[1], stars[2]};
    Steps(1);  // each star remembers where it starts
    popup_->SetAmountOfStarsOnNavbar(3);
    EXPECT_TRUE(stars[2]->gameObject()->ActiveSelf());
    popup_->SetAmountOfStarsOnNavbar(2);
    EXPECT_FALSE(stars[2]->gameObject()->ActiveSelf());
    EXPECT_TRUE(stars[1]->gameObject()->ActiveSelf());
    popup_->SetAmountOfStarsOnNavbar(1);
    EXPECT_FALSE(stars[1]->gameObject()->ActiveSelf());
    // With one star left, the first takes over the second's placement: x goes from 0 to 100 and
    // the x scale from 1 to 2.
    EXPECT_EQ(stars[0]->GetTransform().LocalPosition(), (engine::Vec3{100, 0, 0}));
    EXPECT_EQ(stars[0]->GetTransform().LocalScale(), (engine::Vec3{2, 1, 1}));
    stars[1]->Init();  // active again, where its start found it
    EXPECT_TRUE(stars[1]->gameObject()->ActiveSelf());
    // Init undoes the move as well, bringing the first star back from x 100 to its starting 0.
    stars[0]->Init();
    EXPECT_EQ(stars[0]->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(BriefingTest, HowToPlayHintsShowTheirTextAndPictureOnlyWhenThereIsOne) {
    auto* config = world_->CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    auto* main = world_->CreateObject("Main")->AddComponent<Root::ROOT_MainConfig>();
    config->MainConfig = main;
    const engine::Sprite picture{"art/ui/skins/dot.png"};
    main->howToPlayHints = {Root::HowToPlayHint{"Tap a customer", picture}, Root::HowToPlayHint{"", picture},
                            Root::HowToPlayHint{"Only words", {}}};
    engine::GameObject* panelObject = Rect("HowToPlay");
    auto* panel = panelObject->AddComponent<Root::HowToPlayPanel>();
    // The hint template sits under the panel and not under the hints parent, so the child count
    // below covers only the hints made from it.
    engine::GameObject* hint = Rect("Hint", panelObject, {300, 200}, false);
    hint->AddComponent<engine::Image>();
    Label("HintText", hint);
    panel->_hintPrefab = hint;
    panel->_hintsParent = Rect("Hints", panelObject);
    panel->Init();
    EXPECT_FALSE(panelObject->ActiveSelf());
    engine::GameObject* hints = panel->_hintsParent.Get();
    // One child per configured hint, in the configuration's order, which lets the loop below pair
    // children and expectations by index. It is an assertion because the loop would otherwise
    // reach for children that do not exist.
    ASSERT_EQ(hints->ChildCount(), 3u);
    struct Expect {
        const char* text;
        bool textShown, pictureShown;
    };
    const std::vector<Expect> expected = {{"Tap a customer", true, true}, {"", false, true}, {"Only words", true, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        auto* text = hints->Child(i)->GetComponentInChildren<engine::Text>(true);
        auto* image = hints->Child(i)->GetComponent<engine::Image>();
        EXPECT_EQ(text->text, expected[i].text);
        // Checks the component's own switch rather than whether the object is active, as the whole
        // panel is hidden after Init.
        EXPECT_EQ(text->Enabled(), expected[i].textShown);
        EXPECT_EQ(image->Enabled(), expected[i].pictureShown);
        EXPECT_TRUE(image->preserveAspect);
    }
}

// What the configuration scene may hold for the reward displays and the how-to-play hints.
TEST(RewardConfiguration, ReadsRewardDisplaysAndHintsAndRefusesUnknownShapes) {
    engine::LogCapture log;
    struct Case {
        const char* json;
        bool reads;
    };
    // An id alone is enough, since the template and action are optional. An action type of 2, an
    // unknown key and a bare string in place of an object must each be refused.
    const std::vector<Case> displays = {
        {R"({"id": "Diamond", "rewardTemplate": "RewardDiamond", "rewardAction": {"type": 1, "parameter": "premium_currency"}})",
         true},
        {R"({"id": "Star"})", true},
        {R"({"id": "Star", "rewardAction": {"type": 2}})", false},
        {R"({"id": "Star", "prefab": "RewardStar"})", false},
        {R"("Star")", false},
    };
    for (const Case& c : displays) {
        SCOPED_TRACE(c.json);
        Root::LevelRewardUIData data;
        engine::LoadContext ctx;
        EXPECT_EQ(engine::FieldCodec<Root::LevelRewardUIData>::Read(nlohmann::json::parse(c.json), data, ctx), c.reads);
        // After a refusal only the return value is checked; what the target holds by then is not
        // relied on.
        if (!c.reads) continue;
        engine::SaveContext save;
        Root::LevelRewardUIData again;
        // Writes the display and reads it back into a fresh object. The Diamond case carries the
        // weight here, since it sets every field: a field that Write forgot would come back as its
        // default and differ.
        ASSERT_TRUE(engine::FieldCodec<Root::LevelRewardUIData>::Read(
            engine::FieldCodec<Root::LevelRewardUIData>::Write(data, save), again, ctx));
        EXPECT_EQ(again.ID(), data.ID());
        EXPECT_EQ(again.RewardPrefab(), data.RewardPrefab());
        EXPECT_EQ(again.RewardAction().RewardActionType(), data.RewardAction().RewardActionType());
        EXPECT_EQ(again.RewardAction().Parameter(), data.RewardAction().Parameter());
    }
    // The text and sprite are compared only for shapes that are read; for refused ones they are
    // just fillers.
    struct HintCase {
        const char* json;
        bool reads;
        const char* text;
        const char* sprite;
    };
    // A bare string is shorthand for a hint with words only, and an object may give a picture
    // without text. An unknown key or a number is refused.
    const std::vector<HintCase> hints = {
        {R"("Tap to serve")", true, "Tap to serve", ""},
        {R"({"text": "Drag", "sprite": "art/ui/skins/dot.png"})", true, "Drag", "art/ui/skins/dot.png"},
        {R"({"sprite": "art/ui/skins/dot.png"})", true, "", "art/ui/skins/dot.png"},
        {R"({"words": "Drag"})", false, "", ""},
        {R"(3)", false, "", ""},
    };
    for (const HintCase& c : hints) {
        SCOPED_TRACE(c.json);
        Root::HowToPlayHint hint;
        engine::LoadContext ctx;
        EXPECT_EQ(engine::FieldCodec<Root::HowToPlayHint>::Read(nlohmann::json::parse(c.json), hint, ctx), c.reads);
        if (!c.reads) continue;
        EXPECT_EQ(hint.Text(), c.text);
        EXPECT_EQ(hint.Sprite().texture, c.sprite);
    }
}

}  // namespace
