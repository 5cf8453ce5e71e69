// The road through the game on a 4:3 screen, a 16:9 one and a wide phone: at each stop nothing
// of the shown UI is blank, clipped or on top of another control, every label's lines fit its
// own rectangle and the plate under it, a short label fills its button, no selection frame
// shows after the clicks (nor after a click that follows the keys), and a summary stands alone
// over the level it ends. The road's screens are read in Russian and Vietnamese too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnBox.h"
#include "GameRoad.h"
#include "core/ILevelLauncher.h"
#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/ROOT_HUD.h"
#include "screens/RewardPlaceHolder.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"
#include "support/LayoutCheck.h"

namespace {

using testsupport::LayoutCheck;

std::string SizeName(engine::Vec2 size) { return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)); }

using Box = game_road::DrawnBox;

// The checks, on the screen and in the language a suite below sets.
class ScreenShapes : public game_road::GameRoad {
protected:
    // The game's language on the fresh save, stored before the game starts.
    void SetUpIn(engine::Vec2 screen, const std::string& language) {
        screen_ = screen;
        language_ = language;
        GameRoad::SetUp();
        engine::SettingsStore::Of(*world_).SetString(Root::CONSTANTS::LANGUAGE_KEY, language_);
    }
    std::string Where() const { return SizeName(screen_) + " in " + language_; }

    // Every shown root canvas: the layout check (unless only the labels are asked for) and the
    // labels' fit.
    void ExpectClean(const std::string& stop, bool labelsOnly = false) {
        std::vector<testsupport::LayoutIssue> issues;
        for (engine::Canvas* canvas : world_->FindObjectsOfType<engine::Canvas>())
            if (canvas->IsRootCanvas() && canvas->Enabled()) {
                const auto laid = labelsOnly ? std::vector<testsupport::LayoutIssue>{} : LayoutCheck::Check(canvas->GetGameObject());
                const auto fit = LayoutCheck::Overflowing(canvas->GetGameObject());
                const auto filled = LayoutCheck::Unfilled(canvas->GetGameObject());
                issues.insert(issues.end(), laid.begin(), laid.end());
                issues.insert(issues.end(), fit.begin(), fit.end());
                issues.insert(issues.end(), filled.begin(), filled.end());
            }
        EXPECT_TRUE(issues.empty()) << stop << " at " << Where() << ":\n" << LayoutCheck::Describe(issues);
        // The road is clicked: no selection frame stands anywhere.
        for (const Root::FlyingSelectionFrame* frame : world_->FindObjectsOfType<Root::FlyingSelectionFrame>(true))
            EXPECT_FALSE(frame->IsShown() && frame->GetGameObject().ActiveInHierarchy())
                << stop << " at " << Where() << ": a selection frame after mouse clicks";
    }

    // The objects of any HUD that the last frame drew over the box.
    std::vector<std::string> HudDrawnOver(const Box& target) {
        std::vector<const engine::GameObject*> huds;
        for (const Root::ROOT_HUD* hud : world_->FindObjectsOfType<Root::ROOT_HUD>(true)) huds.push_back(&hud->GetGameObject());
        const engine::DrawList& list = engine::RenderSystem::Of(*world_).GetDrawList();
        std::vector<std::string> found;
        for (const engine::DrawItem& item : list.items) {
            const auto* o = dynamic_cast<const engine::GameObject*>(world_->FindByInstanceId(item.object));
            if (!o) continue;
            const bool ofHud = std::any_of(huds.begin(), huds.end(), [o](const engine::GameObject* h) { return o == h || o->IsChildOf(h); });
            if (!ofHud) continue;
            Box b;
            for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
                const engine::Vec2 p = list.vertices[i].screen;
                b.Add({p.x, p.y, p.x, p.y});
            }
            if (b.Overlaps(target, 1) && std::find(found.begin(), found.end(), o->Path()) == found.end()) found.push_back(o->Path());
        }
        return found;
    }

    // The rectangle of a UI object, in its canvas's world space.
    static Box Placed(const engine::GameObject& object) {
        Box box;
        if (const engine::RectTransform* rect = object.GetRectTransform())
            for (engine::Vec2 c : rect->WorldCorners()) box.Add({c.x, c.y, c.x, c.y});
        return box;
    }

    // The map's menu buttons leave the places' names readable.
    void ExpectNoMapButtonOnAPlaceName() {
        engine::GameObject* map = world_->FindByName("MapRoot");
        ASSERT_NE(map, nullptr);
        engine::GameObject* menu = map->Find("MapMenu");
        engine::GameObject* background = map->Find("MapBackground");
        ASSERT_TRUE(menu && background);
        std::vector<std::string> covered;
        for (const auto& marker : background->Children()) {
            const engine::GameObject* plate = marker->ActiveInHierarchy() ? marker->Find("TitlePlate") : nullptr;
            if (!plate || !plate->ActiveInHierarchy()) continue;
            for (const auto& button : menu->Children())
                if (button->ActiveInHierarchy() && button->GetComponent<engine::Selectable>() &&
                    Placed(*button).Overlaps(Placed(*plate), 0))
                    covered.push_back(button->Name() + " over " + marker->Name());
        }
        EXPECT_TRUE(covered.empty()) << Where() << ": " << ::testing::PrintToString(covered);
    }

    // Every level button of the bar, on every page, holds its stars inside its sides, its top
    // and its bottom, under its plate's rim.
    void ExpectTheStarsInsideTheirButtons(const engine::GameObject& bar) {
        int buttons = 0;
        for (const Root::ROOT_LevelButton* button : world_->FindObjectsOfType<Root::ROOT_LevelButton>(true)) {
            const engine::GameObject& object = button->GetGameObject();
            if (!object.ActiveInHierarchy() || !object.IsChildOf(&bar)) continue;
            ++buttons;
            // The button as drawn: its picture fills it and takes the bar's scale of the button.
            const engine::GameObject* visual = object.Find("Visual");
            const engine::GameObject* plate = object.Find("Visual/Background");
            ASSERT_TRUE(visual && plate) << object.Path();
            const Box own = Placed(*visual);
            const Box rim = Placed(*plate);
            // About one canvas unit: the canvas's world units are far smaller than a pixel.
            const float e = (own.maxY - own.minY) / 200;
            ASSERT_EQ(button->_starsBackgrounds.size(), 3u) << object.Path();
            for (const auto& slot : button->_starsBackgrounds) {
                ASSERT_NE(slot.Get(), nullptr) << object.Path();
                const Box star = Placed(slot->GetGameObject());
                EXPECT_TRUE(star.minY >= own.minY - e && star.maxY <= own.maxY + e)
                    << Where() << ": a star leaves the top or bottom of " << object.Path();
                EXPECT_TRUE(star.minX >= own.minX - e && star.maxX <= own.maxX + e)
                    << Where() << ": a star reaches past a side of " << object.Path() << " (" << star.minX << ".." << star.maxX
                    << " in " << own.minX << ".." << own.maxX << "; the button " << object.GetRectTransform()->GetRect().width
                    << " wide at scale " << object.GetTransform().LocalScale().x << ")";
                EXPECT_LE(star.maxY, rim.minY + e) << Where() << ": a star on the plate's rim of " << object.Path();
            }
        }
        EXPECT_GE(buttons, 2) << "the bar shows no level buttons";
    }

    bool AnyHudShown() {
        for (const Root::ROOT_HUD* hud : world_->FindObjectsOfType<Root::ROOT_HUD>(true))
            if (hud->GetGameObject().ActiveInHierarchy()) return true;
        return false;
    }

    std::string language_ = "en";
};

class GameScreenShapes : public ScreenShapes, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override { SetUpIn(GetParam(), "en"); }
};

// The road's screens in a language with long words (Russian) and one with stacked diacritics
// (Vietnamese) beside English.
struct Reading {
    engine::Vec2 screen;
    const char* language;
};
void PrintTo(const Reading& r, std::ostream* out) { *out << SizeName(r.screen) << " in " << r.language; }

class GameRoadShapes : public ScreenShapes, public ::testing::WithParamInterface<Reading> {
protected:
    void SetUp() override { SetUpIn(GetParam().screen, GetParam().language); }
};

// Level 4_1 played with its outro skipped ends straight from gameplay, as a level without an
// outro does: the summary opens over the HUD, which must leave it, and the last story line's
// tap-to-continue goes with the level.
TEST_P(GameScreenShapes, TheSummaryOfALevelWithoutAnOutroHasNoHudOverIt) {
    ToTheMainMenu();
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(60);
    ASSERT_TRUE(AnyHudShown()) << "the level plays with its HUD";
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    ASSERT_NE(launcher, nullptr);
    Root::ILevelLauncher::Skips skips = launcher->GetSkips();
    skips.outro = true;
    launcher->SetSkips(skips);
    // The last line's tap-to-continue as a line that ran out by its own time leaves it. Over
    // the HUD it would take a press itself, so the complete button acts as pressed by code.
    Root::Popup* tap = Ui().clickToContinuePopup.Get();
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(ClickPoint("completeButton").has_value());
    tap->Open();
    Steps(2);
    engine::GameObject* complete = world_->FindByName("completeButton");
    ASSERT_NE(complete, nullptr);
    complete->GetComponent<engine::Button>()->onClick.Raise();
    Root::Popup* summary = Ui().summaryPopup.Get();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(StepUntil([&] { return summary->IsOpen(); }));
    Steps(45);
    EXPECT_FALSE(AnyHudShown());
    EXPECT_FALSE(tap->IsOpen() && !tap->IsClosing());
    engine::GameObject* panel = summary->GetGameObject().Find("Panel");
    ASSERT_NE(panel, nullptr);
    const Box drawn = game_road::DrawnOf(*world_, *panel);
    ASSERT_FALSE(drawn.Empty()) << "the summary's panel is not drawn";
    const std::vector<std::string> over = HudDrawnOver(drawn);
    EXPECT_TRUE(over.empty()) << ::testing::PrintToString(over);
    ExpectClean("the summary of a level without an outro");
    // Played again, the level has its HUD back.
    playing_.clear();
    ASSERT_TRUE(Click("SummaryReplayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(60);
    EXPECT_TRUE(AnyHudShown());
}

// The new profile's naming, the main menu, the first level's summary, the map with its bar
// (whose buttons leave the places' names free) and a briefing from the bar.
TEST_P(GameRoadShapes, TheRoadsScreensHoldAndTheirLabelsFit) {
    ToTheMainMenu([this] { ExpectClean("the new profile's naming"); });
    ExpectClean("the main menu");
    ThroughTheFirstLevel([this](const char* stop) { ExpectClean(stop); });
    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_TRUE(bar && bar->IsOpen());
    ExpectClean("the map with its bar open");
    ExpectNoMapButtonOnAPlaceName();
    ExpectTheStarsInsideTheirButtons(bar->GetGameObject());
    Root::ROOT_LevelButton* next = bar->FindLevelButton("4_2");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(Click(&next->GetGameObject()));
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_NE(briefing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(60);
    ExpectClean("the briefing");
}

// The main menu's popups: the settings in their three states, the language list, and the
// profile places with the player's name, then with a second profile of the longest name a
// player can type.
TEST_P(GameRoadShapes, TheMainMenusPopupsHoldAndTheirLabelsFit) {
    ToTheMainMenu();
    ASSERT_TRUE(Click("SettingsButton"));
    WalkTheSettings("over the main menu", [this](const std::string& stop) { ExpectClean(stop); });
    ASSERT_TRUE(Click("LanguageButton"));
    Root::Popup* languages = Ui().languagePopup.Get();
    ASSERT_NE(languages, nullptr);
    ASSERT_TRUE(StepUntil([&] { return languages->IsOpen(); }));
    Steps(60);
    ExpectClean("the language list");
    languages->Close();
    ASSERT_TRUE(StepUntil([&] { return !languages->IsOpen(); }));
    Steps(30);
    WalkTheProfilePlaces([this](const std::string& stop) { ExpectClean(stop); });
}

// The workshop's first tip, pointing at the button it names, the map's popups after the first
// level (the settings in their three states, the achievements, the story journal), and the
// café's HUD as its first level plays, its tips tapped away. Two stops check their labels
// alone: the tip's light, centred on a button by the screen's edge, reaches past it, and an
// achievement's medallion keeps the stage icon it does not show in place, see-through, for
// the unlock's fade.
TEST_P(GameRoadShapes, TheTipTheMapsPopupsAndTheCafesHudHoldAndTheirLabelsFit) {
    ToTheMainMenu();
    ThroughTheFirstLevel({}, 1, [this] { ExpectClean("the workshop's tip", true); });
    engine::GameObject* menu = world_->FindByName("MapRoot")->Find("MapMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Click(menu->Find("SettingsButton")));
    WalkTheSettings("over the map", [this](const std::string& stop) { ExpectClean(stop); });
    struct Stop {
        const char* button;
        Root::Popup* popup;
        const char* name;
        bool labelsOnly;
    };
    for (const Stop& stop : {Stop{"AchievementsButton", Ui().achievementsPopup.Get(), "the achievements", true},
                             Stop{"StoryJournalButton", Ui().storyJournalPopup.Get(), "the story journal", false}}) {
        ASSERT_NE(stop.popup, nullptr) << stop.name;
        ASSERT_TRUE(Click(menu->Find(stop.button))) << stop.button;
        ASSERT_TRUE(StepUntil([&] { return stop.popup->IsOpen(); })) << stop.name;
        Steps(60);
        ExpectClean(stop.name, stop.labelsOnly);
        stop.popup->Close();
        ASSERT_TRUE(StepUntil([&] { return !stop.popup->IsOpen(); })) << stop.name;
        Steps(30);
    }
    ThroughTheSecondLevel();
    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_NE(bar, nullptr);
    Root::ROOT_LevelButton* cafe = bar->FindLevelButton("1_1");
    ASSERT_NE(cafe, nullptr);
    ASSERT_TRUE(Click(&cafe->GetGameObject()));
    ASSERT_TRUE(Click("BriefingPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "1_1"; }, 6000));
    Steps(60);
    ASSERT_TRUE(TapThroughTheTutorials());
    ASSERT_TRUE(AnyHudShown());
    ExpectClean("the café's HUD");
}

// The café's first briefing, nothing earned yet: each star's box says the score it takes, and
// the two rows of goals stand clear of the description below them.
TEST_P(GameScreenShapes, TheCafesBriefingWritesItsGoalsAboveItsDescription) {
    ToTheMainMenu();
    ThroughTheFirstLevel();
    Root::ROOT_BriefingManager* briefings = Root::Reach<Root::ROOT_BriefingManager>();
    ASSERT_NE(briefings, nullptr);
    briefings->OpenBriefingForLevel("1_1", Root::Difficulty::Medium, [] {});
    auto* briefing = PopupOf<Root::ROOT_BriefingPopup>(Ui().briefingPopup);
    ASSERT_NE(briefing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(60);
    ExpectClean("the café's briefing");
    ASSERT_EQ(briefing->_mainRewards.size(), 3u);
    ASSERT_EQ(briefing->_bonusRewards.size(), 2u);
    std::vector<std::string> written;
    for (const auto& slot : briefing->_mainRewards) {
        const Root::SkinableText* amount = slot.Get() ? slot->_amountText.Get() : nullptr;
        ASSERT_NE(amount, nullptr);
        EXPECT_TRUE(amount->GetGameObject().ActiveInHierarchy());
        written.push_back(amount->text.str());
    }
    // The story sheet's medium scores of 1_1.
    EXPECT_EQ(written, (std::vector<std::string>{"500", "625", "750"}));
    engine::GameObject* description = briefing->GetGameObject().Find("Panel/MainLayout");
    ASSERT_NE(description, nullptr);
    std::vector<const engine::GameObject*> parts;
    for (const auto& child : description->Children())
        for (const auto& part : child->Children()) parts.push_back(part.get());
    ASSERT_FALSE(parts.empty()) << "no description was placed";
    for (const auto& list : {briefing->_mainRewards, briefing->_bonusRewards})
        for (const auto& slot : list)
            for (const engine::GameObject* part : parts) {
                const engine::GameObject* frame = slot->GetGameObject().Find("Frame");
                ASSERT_NE(frame, nullptr);
                EXPECT_FALSE(Placed(*frame).Overlaps(Placed(*part), 0)) << slot->GetGameObject().Name() << " on " << part->Name();
            }
}

// The keys show the selection frame; a mouse click then hides it, on the main menu, over a
// popup, on the map and over the map once a popup it opened is closed. Read from what was drawn.
TEST_P(GameScreenShapes, AMouseClickAfterTheKeysLeavesNoSelectionFrame) {
    ToTheMainMenu();
    auto framed = [this] {
        Steps(30);
        for (const Root::FlyingSelectionFrame* frame : world_->FindObjectsOfType<Root::FlyingSelectionFrame>(true))
            if (frame->IsShown() && !game_road::DrawnTreeOf(*world_, frame->GetGameObject()).Empty()) return true;
        return false;
    };
    auto keys = [this](const char* key) { engine::Input::Of(*world_).Script().Key(key); };
    keys("Down");
    EXPECT_TRUE(framed()) << Where() << ": the keys show no frame on the main menu";
    ASSERT_TRUE(Click("SettingsButton"));
    auto* settings = Ui().settingsPopup.Get();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(StepUntil([&] { return settings->IsOpen(); }));
    EXPECT_FALSE(framed()) << Where() << ": a frame over the settings opened by a click on the main menu";
    keys("Down");
    EXPECT_TRUE(framed()) << Where() << ": the keys show no frame on the settings";
    ASSERT_TRUE(Click("SettingsPanelButton"));
    EXPECT_FALSE(framed()) << Where() << ": a frame after a click on the settings";
    settings->Close();
    ASSERT_TRUE(StepUntil([&] { return !settings->IsOpen(); }));
    ThroughTheFirstLevel();
    keys("Down");
    EXPECT_TRUE(framed()) << Where() << ": the keys show no frame on the map";
    engine::GameObject* journalButton = world_->FindByName("MapRoot")->Find("MapMenu/StoryJournalButton");
    ASSERT_TRUE(Click(journalButton));
    Root::Popup* journal = Ui().storyJournalPopup.Get();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(StepUntil([&] { return journal->IsOpen(); }));
    EXPECT_FALSE(framed()) << Where() << ": a frame over the journal opened by a click on the map";
    journal->Close();
    ASSERT_TRUE(StepUntil([&] { return !journal->IsOpen(); }));
    EXPECT_FALSE(framed()) << Where() << ": a frame on the map after the journal closed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreenShapes,
                         ::testing::Values(engine::Vec2{800, 600}, engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) { return "At" + SizeName(info.param); });

std::vector<Reading> Readings() {
    std::vector<Reading> all;
    for (const char* language : {"en", "ru", "vi"})
        for (engine::Vec2 screen : {engine::Vec2{800, 600}, engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}})
            all.push_back({screen, language});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameRoadShapes, ::testing::ValuesIn(Readings()),
                         [](const ::testing::TestParamInfo<Reading>& info) {
                             return "At" + SizeName(info.param.screen) + "_" + info.param.language;
                         });

}  // namespace
