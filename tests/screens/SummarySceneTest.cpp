// The summary as the base scene ships it (tools/scenes/summary.py): its objects, their wiring
// and the clips whose events drive the sequence.
#include <algorithm>
#include <array>
#include <vector>

#include "SummaryTestSupport.h"
#include "core/Reach.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "support/SummaryScene.h"

namespace {

using Root::LevelRewardData;

class SummarySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        engine::Paths::Of(world_).SetDataFolder(GAME_TEST_DATA_DIR);
        Mechanics::MechanicsConnector::Init();
        testsupport::ConnectTemplateMechanic(levelManager_);
        const nlohmann::json scene = testsupport::SummaryScene(GAME_TEST_DATA_DIR, [](const std::string& name) {
            ADD_FAILURE() << "base.json has no " << name;
        });
        ASSERT_NE(engine::SceneFiles::Of(world_).LoadSceneFromJson("summary", scene, "base.json (summary)",
                                                                   engine::LoadSceneMode::Additive),
                  nullptr);
        world_.Step(1.0f / 60.0f);
        ui_ = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui_, nullptr);
        popup_ = dynamic_cast<Root::ROOT_SummaryPopup*>(ui_->summaryPopup.Get());
        ASSERT_NE(popup_, nullptr);
        popup_->Init();
        manager_ = world_.FindObjectOfType<Root::ROOT_SummaryManager>();
        ASSERT_NE(manager_, nullptr);
        manager_->Init();
    }
    void TearDown() override {
        testsupport::DisconnectTemplateMechanic();
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world_.Step(1.0f / 60.0f);
    }
    std::string State(const char* layer) const {
        engine::Animator* animator = popup_->Animator();
        return animator->GetCurrentStateInfo(animator->GetLayerIndex(layer)).name;
    }

    engine::World world_;
    testsupport::ScoreLevelManager levelManager_;
    Root::ROOT_UIManager* ui_ = nullptr;
    Root::ROOT_SummaryPopup* popup_ = nullptr;
    Root::ROOT_SummaryManager* manager_ = nullptr;
};

TEST_F(SummarySceneTest, ThePopupHoldsItsStarsLabelRowsAndTheTwoButtonsByTheirStableNames) {
    EXPECT_EQ(manager_->summaryPopup.Get(), popup_);
    ASSERT_EQ(popup_->Stars().size(), 3u);
    for (const auto& star : popup_->Stars()) {
        ASSERT_NE(star.Get(), nullptr);
        EXPECT_NE(star->GetIcon(), nullptr);
        EXPECT_NE(star->DiamonMarker(), nullptr);
        EXPECT_NE(star->TresholdText(), nullptr);
    }
    ASSERT_NE(popup_->_buttonSuccContinue.Get(), nullptr);
    ASSERT_NE(popup_->_buttonSuccReplay.Get(), nullptr);
    EXPECT_EQ(popup_->_buttonSuccContinue->gameObject()->Name(), "SummaryContinueButton");
    EXPECT_EQ(popup_->_buttonSuccReplay->gameObject()->Name(), "SummaryReplayButton");
    EXPECT_NE(popup_->premiumCurrencyLabel.Get(), nullptr);
    EXPECT_NE(popup_->BonusRewardsParent(), nullptr);
    EXPECT_NE(popup_->AdditionalRewardsParent(), nullptr);
    EXPECT_NE(popup_->_scoreCount.Get(), nullptr);
    EXPECT_EQ(popup_->_winFrames.size(), 3u);
    ASSERT_NE(popup_->Animator(), nullptr);
    EXPECT_EQ(popup_->Animator()->updateMode, engine::Animator::UpdateMode::UnscaledTime);
}

TEST_F(SummarySceneTest, TheClipsKnowEveryTriggerAndStateTheCodeUses) {
    const engine::AnimatorController* controller = popup_->Animator()->Controller();
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> triggers = {"InState", "OutState", "Reset", "Comet", "LevelComplete"};
    for (const char* coin : {"CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"}) triggers.push_back(coin);
    for (int i = 1; i <= 5; ++i) triggers.push_back("CollectCoin" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        for (const char* suffix : {"_show", "_fill_full"}) triggers.push_back("Star" + std::to_string(i) + suffix);
    for (const std::string& entry : popup_->fillTriggers) triggers.push_back(entry);
    for (const std::string& t : triggers) EXPECT_GE(controller->FindParameter(t), 0) << t;
    engine::Animator* animator = popup_->Animator();
    EXPECT_TRUE(animator->HasState(0, "MenuIn"));
    for (const char* layer : {"Star1", "Star3"}) {
        ASSERT_GE(animator->GetLayerIndex(layer), 0) << layer;
        EXPECT_TRUE(animator->HasState(animator->GetLayerIndex(layer), "Show"));
        EXPECT_TRUE(animator->HasState(animator->GetLayerIndex(layer), "Hidden"));
    }
    const int poses = animator->GetLayerIndex("Characters2");
    ASSERT_GE(poses, 0);
    for (const char* pose : {"Characters1", "Characters2", "Characters3"}) EXPECT_TRUE(animator->HasState(poses, pose));
}

// The rectangle of a summary object in the canvas's world space: bottom and top.
struct Span {
    float bottom, top;
};
Span SpanOf(const engine::GameObject& object) {
    const auto corners = object.GetRectTransform()->WorldCorners();
    return {corners[0].y, corners[1].y};
}

// Shown over and over (a replay, then the next level of another mechanic): the row holds the
// stars of the show's rewards alone, centred under the header; a show without stars hides the
// row and the panel is shorter by it, the score standing close under the header; the next
// show with stars has the whole panel back.
TEST_F(SummarySceneTest, TheRowHoldsTheShowsOwnStarsAndClosesUpWithoutAny) {
    engine::GameObject* panel = popup_->GetGameObject().Find("Panel");
    engine::GameObject* row = popup_->_starsRow.Get();
    ASSERT_EQ(row, popup_->GetGameObject().Find("Panel/Stars")) << "the row the popup closes up is the stars'";
    engine::GameObject* header = popup_->GetGameObject().Find("Panel/Header");
    engine::GameObject* score = popup_->GetGameObject().Find("Panel/ScorePanel");
    ASSERT_TRUE(panel && row && header && score);
    const float whole = panel->GetRectTransform()->SizeDelta().y;
    const float rowHeight = row->GetRectTransform()->SizeDelta().y;
    struct Case {
        const char* pattern;
        std::vector<float> xs;  // where the shown stars stand in the row
    };
    const Case cases[] = {{"E-", {-140, 140}}, {"E", {0}}, {"", {}}, {"EEE", {-280, 0, 280}}, {"", {}}, {"N", {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stars \"") + c.pattern + "\"");
        LevelRewardData data(120);
        for (const char* p = c.pattern; *p; ++p) data.MainRewards.push_back({"SummaryStar", 1, *p != '-', *p == 'N', nullptr});
        manager_->ShowSummaryPopup(data);
        StepSeconds(0.1f);
        std::vector<float> xs;
        for (size_t i = 0; i < popup_->Stars().size(); ++i) {
            const engine::GameObject* star = popup_->Stars()[i]->gameObject();
            EXPECT_EQ(star->ActiveSelf(), i < data.MainRewards.size()) << "star " << i;
            if (star->ActiveSelf()) xs.push_back(star->GetRectTransform()->AnchoredPosition().x);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(row->ActiveSelf(), !c.xs.empty());
        EXPECT_FLOAT_EQ(panel->GetRectTransform()->SizeDelta().y, c.xs.empty() ? whole - rowHeight : whole);
        // Measured on the canvas: the header sits on the panel's top edge and the score keeps
        // its place above the foot, whatever the height.
        const Span p = SpanOf(*panel), h = SpanOf(*header), sc = SpanOf(*score);
        const float gap = (h.bottom - sc.top) / (p.top - p.bottom);
        if (c.xs.empty())
            EXPECT_LT(gap, 1.0f / 7) << "an empty band is left between the header and the score";
        else
            EXPECT_GT(gap, 1.0f / 4) << "no room for the stars between the header and the score";
        EXPECT_GT(h.top, p.top) << "the ribbon stands over the panel's top edge";
        EXPECT_GT(sc.bottom, p.bottom);
    }
}

// The whole sequence with the game clock stopped, as the open popup stops it: the stars
// show and fill, two diamonds drop and count the label up, the characters cheer and the
// level-complete state ends it.
TEST_F(SummarySceneTest, TheShippedSequencePlaysToLevelCompleteWhileTheGameClockStands) {
    levelManager_.gameplay.stars = 2;
    // Both stars were first reached in this play: their earned-coin flags are set.
    levelManager_.coins = {true, true, false, false, false};
    LevelRewardData data(230);
    data.MainRewards = {{"SummaryStar", 1, true, true, nullptr}, {"SummaryStar", 1, true, true, nullptr},
                        {"SummaryStar", 1, false, false, nullptr}};
    data.CoinsGathered = 2;
    manager_->ShowSummaryPopup(data);
    world_.GetTime().SetTimeScale(0);
    EXPECT_EQ(popup_->PremiumCurrencyLabelCount(), -2);
    StepSeconds(6);
    EXPECT_EQ(State("Star1"), "Fill");
    EXPECT_EQ(State("Star2"), "Fill");
    EXPECT_EQ(State("Star3"), "Empty");
    EXPECT_EQ(popup_->PremiumCurrencyLabelCount(), 0) << "one step up per dropped diamond";
    EXPECT_EQ(State("Characters2"), "Characters2");
    EXPECT_EQ(State("Base"), "Done");
    EXPECT_TRUE(popup_->PopupCanvas()->Enabled());
    for (const auto& frame : popup_->_winFrames) EXPECT_TRUE(frame->ActiveSelf());

    // Continue closes it through its closing clip once the fade is done.
    popup_->_buttonSuccContinue->Press();
    StepSeconds(1);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_FALSE(popup_->IsVisible());
}

// The coins a level end earned, as its level manager's earned-coin flags hold them: the
// shipped clips run the summary's coin routine, one coin drops per flag and the label counts
// up by one as each lands, to the balance. Flags alone decide: a reward listed as newly earned
// without its flag drops nothing, flags whose rewards have no placeholder here still drop.
TEST_F(SummarySceneTest, TheLevelsEarnedCoinsDropAndCountTheLabelUpOneByOne) {
    using Entity = Root::LevelRewardEntity;
    const Entity reached{"SummaryStar", 1, true, false, nullptr};
    const Entity firstReached{"SummaryStar", 1, true, true, nullptr};
    const Entity missed{"SummaryStar", 1, false, false, nullptr};
    struct Case {
        const char* name;
        std::array<bool, 5> coins;  // stars 1 to 3, critter, crown
        std::vector<Entity> stars;
        int gathered;
    };
    const std::vector<Case> cases = {
        {"a replay earns nothing new", {}, {reached, reached, missed}, 0},
        {"a star listed as new without its flag", {}, {firstReached, missed, missed}, 0},
        {"the first star", {true, false, false, false, false}, {firstReached, missed, missed}, 1},
        {"stars two and three on a replay", {false, true, true, false, false}, {reached, firstReached, firstReached}, 2},
        {"every reward of the level", {true, true, true, true, true}, {firstReached, firstReached, firstReached}, 5},
    };
    world_.GetTime().SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levelManager_.coins = c.coins;
        levelManager_.gameplay.stars = static_cast<int>(std::count_if(c.stars.begin(), c.stars.end(), [](const Entity& e) { return e.IsEarned; }));
        LevelRewardData data(100);
        data.MainRewards = c.stars;
        data.CoinsGathered = c.gathered;
        manager_->ShowSummaryPopup(data);
        // What the label shows, each change once, frame by frame.
        std::vector<int> shown = {popup_->PremiumCurrencyLabelCount()};
        for (int frame = 0; frame < 8 * 60; ++frame) {
            world_.Step(1.0f / 60.0f);
            if (popup_->PremiumCurrencyLabelCount() != shown.back()) shown.push_back(popup_->PremiumCurrencyLabelCount());
        }
        std::vector<int> expected;
        for (int count = -c.gathered; count <= 0; ++count) expected.push_back(count);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(popup_->premiumCurrencyLabel.Get()->currencyCount.Get()->text, "0");
        EXPECT_EQ(State("Base"), "Done");
        popup_->_buttonSuccContinue->Press();
        StepSeconds(1);
        ASSERT_FALSE(popup_->IsOpen());
    }
}

}  // namespace
