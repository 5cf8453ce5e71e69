#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "progress/Achievement.h"
#include "progress/IAchievementNotice.h"
#include "progress/StoryAchievement.h"
#include "screens/AchievementStar.h"
#include "screens/FrontEndFixture.h"
#include "screens/ROOT_AchievementsPopup.h"
#include "screens/ROOT_AchievementsPopupRow.h"
#include "ui/SelectableButton.h"

namespace achievement_test {

// An achievement whose count, seen mark and key the test sets; nothing else of the kinds.
class FakeAchievement : public Root::Achievement {
public:
    FakeAchievement& Set(const std::string& name, std::vector<int> goals, int progress, bool seen = false) {
        title = name;
        description = name + "_desc";
        stages.clear();
        for (int goal : goals) stages.push_back({name + "_" + std::to_string(goal) + ".png", goal});
        count = progress;
        Seen(seen);
        _type = "Fake_" + name;
        return *this;
    }
};

// A story achievement whose completion and scores the test controls and records.
class FakeStoryAchievement : public Root::StoryAchievement {
public:
    std::vector<std::pair<int, bool>> scores;

    FakeStoryAchievement& Set(const std::string& name, bool complete) {
        title = name;
        description = name + "_desc";
        stages = {{"story_" + name + ".png", 1}};
        count = complete ? 1 : 0;
        _currentTargetStage = complete ? -1 : 0;
        _type = GetAchievementType();
        return *this;
    }
    bool Score(int score, bool showPopup) override {
        scores.emplace_back(score, showPopup);
        return true;
    }
};

// The achievements list of the test: its achievements are handed in, not the configuration's.
class TestAchievementsPopup : public Root::ROOT_AchievementsPopup {
public:
    std::vector<Root::Achievement*> list;
    std::vector<Root::Achievement*> GetAllAchievements() const override { return list; }
};

// The front-end world with the English notice texts and a profile, and builders for rows and
// the achievements list made in code, without state machines (so every unlock ends at once).
class AchievementScreensFixture : public frontend_test::FrontEndFixture {
protected:
    static constexpr float kRowHeight = 100, kSpacing = 10;

    void SetUp() override {
        FrontEndFixture::SetUp();
        lang->Translations({{"ui_achivement_unlocked", "Achievement unlocked!"}, {"storyPoster_update", "New story poster!"},
                            {"a_desc", "Finish a level"}, {"storyPoster_cafe", "Morning Rush"}});
        UseLevels(2);
        UseProfile("Mia");
        holder = Object("Achievements");
    }

    FakeAchievement& MakeAchievement(const std::string& name, std::vector<int> goals, int count, bool seen = false) {
        return holder->AddComponent<FakeAchievement>()->Set(name, std::move(goals), count, seen);
    }

    // A row with its icons, texts, progress slider, three stars and claim controls.
    Root::ROOT_AchievementsPopupRow* MakeRow(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Object(name, parent);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, kRowHeight});
        object->AddComponent<Root::Button>();
        object->AddComponent<Root::SelectableButton>();
        auto* row = object->AddComponent<Root::ROOT_AchievementsPopupRow>();
        row->currentStageIcon.Reset(Object("CurrentIcon", object)->AddComponent<engine::Image>());
        row->previousStageIcon.Reset(Object("PreviousIcon", object)->AddComponent<engine::Image>());
        row->title.Reset(AddText(object, "Title"));
        row->description.Reset(AddText(object, "Description"));
        row->progressText.Reset(AddText(object, "ProgressText"));
        row->progressSlider.Reset(Object("Progress", object)->AddComponent<engine::Slider>());
        engine::GameObject* stars = Object("Stars", object);
        row->star1.Reset(Object("Star1", stars)->AddComponent<Root::AchievementStar>());
        row->star2.Reset(Object("Star2", stars)->AddComponent<Root::AchievementStar>());
        row->star3.Reset(Object("Star3", stars)->AddComponent<Root::AchievementStar>());
        row->claimButton.Reset(AddButton(object, "ClaimButton"));
        row->rewardText.Reset(AddText(object, "RewardText"));
        row->rewardCurrencyImage.Reset(Object("RewardCurrency", object)->AddComponent<engine::Image>());
        return row;
    }

    // The list: a scroll view whose content holds the rows (10 apart), a scrollbar and an
    // inactive row template.
    TestAchievementsPopup* MakePopup() {
        auto* popup = AddPopup<TestAchievementsPopup>("AchievementsPopup");
        engine::GameObject* object = &popup->GetGameObject();
        object->AddComponent<engine::RectTransform>();
        engine::GameObject* view = Object("View", object);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 300});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        popup->_scrollRect.Reset(scroll);
        engine::GameObject* content = Object("Content", view);
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetSizeDelta({1000, 2000});
        auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = kSpacing;
        layout->childControlWidth = layout->childControlHeight = false;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
        popup->achievementRowParent.Reset(contentRect);
        popup->scrollbar.Reset(Object("Scrollbar", object)->AddComponent<engine::Scrollbar>());
        engine::GameObject* templates = Object("Templates", object, false);
        popup->achievementRowTemplate.Reset(&MakeRow(templates, "AchievementRow")->GetGameObject());
        world.Step(0.02f);
        popup->Init();
        return popup;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.02f);
    }

    // The profile's seen keys, in the order they were seen.
    std::vector<std::string> SeenKeys() const {
        std::vector<std::string> keys;
        for (const std::string& key : profile->GetSeenAchievements(true)) keys.push_back(key);
        return keys;
    }

    engine::GameObject* holder = nullptr;
};

}  // namespace achievement_test
