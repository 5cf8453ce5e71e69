/*
 * Builds a navigation bar over a story the test describes page by page, and records what the bar
 * asks of the map, the briefing and the map menu. SetUp only prepares folders and component types;
 * the test must call Build before it uses the bar, the profile or the helpers. Build turns the
 * pages into levels and sheet rows, starts the profile, registers the level-button template,
 * assembles the bar's objects and calls Init. After that a test unlocks levels, clicks buttons and
 * steps frames, then reads the recorder's lists and counters.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "core/Difficulty.h"
#include "boot/CoreComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/IUIManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"

namespace navbar_test {

// The bar with its neighbours replaced: the hierarchy the test builds, and records of what
// a click or a settled page asked of the map, the briefing and the map menu.
class RecordingNavbar : public Root::ROOT_NavbarPopup {
public:
    // Not owned; Build points it at the fixture's hierarchy before Init can ask for it.
    const Root::ROOT_LevelsHierarchy* hierarchy = nullptr;
    // The fixed answers to the bar's two questions about gameplay and the launcher. A test changes
    // them before the action that should see them.
    bool fromGameplay = false;
    bool launcherAllowsScore = true;
    std::vector<std::string> markersSelected;
    std::vector<std::pair<std::string, Root::Difficulty>> briefings;
    int lockedMessages = 0;
    int episodeLabelUpdates = 0;
    std::vector<std::string> titles;
    // What OpenBriefing does besides recording (the briefing popup opening).
    std::function<void()> onBriefing;

protected:
    const Root::ROOT_LevelsHierarchy* Hierarchy() const override { return hierarchy; }
    void SelectLocationMarkerOfLevel(const std::string& levelName) override { markersSelected.push_back(levelName); }
    void OpenBriefing(const std::string& levelName, Root::Difficulty difficulty) override {
        briefings.emplace_back(levelName, difficulty);
        // The call is recorded before the extra action runs, so that action already finds it in
        // the list. With no action set, recording is all that happens.
        if (onBriefing) onBriefing();
    }
    void ShowLockedLevelMessage() override { ++lockedMessages; }
    // The list starts empty, so each page has an empty title key until a test fills it; a negative
    // page or one past the end gives the same.
    std::string PageTitleKey(int page) const override {
        return page >= 0 && static_cast<size_t>(page) < titles.size() ? titles[static_cast<size_t>(page)] : "";
    }
    bool EnteredFromGameplay() const override { return fromGameplay; }
    bool LauncherAllowsScoreAnimation() const override { return launcherAllowsScore; }
    void UpdateEpisodeLabels() override { ++episodeLabelUpdates; }
};

// The template mechanic's UI manager as the registry hands it out: the level-button template.
class TemplateUI : public Mechanics::IUIManager {
public:
    // Null until Build loads the template. The fixture hands it out here but does not own it.
    engine::GameObject* prefab = nullptr;
    bool CanPauseGame() const override { return true; }
    engine::GameObject* GetLevelButtonPrefab() const override { return prefab; }
};

// One page of the bar. The defaults name the template mechanic's location, so most tests need to
// give only an episode and its levels.
struct Pack {
    std::string episode;
    std::vector<std::string> levels;
    std::string location = "4_workshop";
    std::string mechanic = "E";
};

// A story on the workshop location ("4_workshop", the template mechanic) cut into the given
// pages, a profile over it, and the bar built as the base scene holds it: a 1000-wide page
// view, a page template, the buttons' layout and the panel with the next-page arrow.
class NavbarFixture : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        Root::RegisterCoreComponents();
    }
    void TearDown() override {
        // The mechanics model is reached through a static lookup and holds a pointer to this
        // fixture's ui member, so the pointer is cleared before the fixture goes away.
        if (Mechanics::MechanicsModel* model = Model()) model->UIManager.Set(nullptr, nullptr);
        ProgressFixture::TearDown();
    }
    static Mechanics::MechanicsModel* Model() {
        return Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    }

    // extraStory: story levels that no page lists.
    void Build(const std::vector<Pack>& packs, const std::vector<std::string>& extraStory = {}) {
        std::vector<Root::ROOT_StoryLevelList::Level> story;
        std::vector<Root::ROOT_StoryLevelList::Location> locations;
        std::string rows;
        int number = 0;
        for (const Pack& pack : packs) {
            std::string ids;
            for (const std::string& id : pack.levels) {
                // The number runs on across pages: two levels on the first page get 1 and 2, and
                // the next page starts at 3.
                story.push_back({id, std::to_string(++number), pack.episode, pack.location});
                // The space goes before every id except the first, giving for example 4_1 4_2 as
                // the sheet's level cell.
                ids += (ids.empty() ? "" : " ") + id;
            }
            // Every row begins with a comma because the header row always stands before it. The
            // ids are pasted in without escaping, so they must not contain quotes.
            rows += R"(, ["ch1", ")" + pack.episode + R"(", ")" + ids + R"(", "title"])";
            // Pages may share a location, but it is listed once, with the mechanic of the first
            // page that names it.
            if (std::none_of(locations.begin(), locations.end(), [&](const auto& l) { return l.scene == pack.location; }))
                locations.push_back({pack.location, pack.mechanic, "workshop_gameplay"});
        }
        // These levels take the episode and location of the last page and continue the numbering,
        // so at least one page must be given with them. They enter the story but no sheet row.
        for (const std::string& id : extraStory) story.push_back({id, std::to_string(++number), packs.back().episode, packs.back().location});
        // The levels are set before the profile starts, so it starts with these levels in place.
        UseLevels(story, locations);
        sheet = std::make_unique<Root::NavbarSheet>(
            R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"])" + rows + "]}", "Main/Navbars");
        hierarchy = std::make_unique<Root::ROOT_LevelsHierarchy>(*sheet, [](const std::string& id) {
            return Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(id);
        });
        profile = StartProfile();

        prefab = engine::SceneLoader::InstantiateTemplate(*world, "E_LevelButton");
        // A failure ends Build only, so the test would go on with navbar still null.
        ASSERT_NE(prefab, nullptr);
        // The template itself must not appear as a button, so it is switched off.
        prefab->SetActive(false);
        ui.prefab = prefab;
        // Registered before Init, because the bar gets its level-button template from the
        // mechanic's UI manager.
        Model()->UIManager.Set(&ui, nullptr);

        engine::GameObject* canvas = world->CreateObject("UICanvas", nullptr, true);
        canvas->GetRectTransform()->SetSizeDelta({2048, 1152});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = world->CreateObject("NavbarPopup", canvas, true);
        root->AddComponent<engine::Canvas>();  // the popup's own: hiding it keeps the bar alive
        root->AddComponent<engine::Animator>()->SetController("navbar_popup");
        navbar = root->AddComponent<RecordingNavbar>();
        navbar->hierarchy = hierarchy.get();
        engine::GameObject* panel = world->CreateObject("ButtonsPanel", root, true);
        panel->AddComponent<engine::CanvasGroup>();
        engine::GameObject* pager = world->CreateObject("Pages", panel, true);
        pager->GetRectTransform()->SetSizeDelta({1000, 200});
        pager->AddComponent<engine::CanvasGroup>();
        snap = pager->AddComponent<engine::HorizontalScrollSnap>();
        snap->content = world->CreateObject("Content", pager, true)->GetRectTransform();
        arrow = world->CreateObject("NavbarNextPageButton", panel, true);
        arrow->AddComponent<engine::CanvasGroup>();
        arrowButton = arrow->AddComponent<engine::Button>();
        engine::GameObject* pageTemplate = world->CreateObject("Page", root, true);
        pageTemplate->AddComponent<engine::HorizontalLayoutGroup>();
        // The page template stays hidden; only pages made from it are meant to be seen.
        pageTemplate->SetActive(false);
        engine::GameObject* layout = world->CreateObject("LevelButtonsLayout", root, true);
        navbar->scrollSnap = snap;
        navbar->pagePrefab = pageTemplate->GetComponent<engine::HorizontalLayoutGroup>();
        navbar->levelButtonsLayout = layout->AddComponent<engine::HorizontalLayoutGroup>();
        navbar->_buttonsPanel = panel;
        // One frame passes with everything wired, so Init meets components that have already been
        // through a step.
        world->Step(1.0f / 60);
        navbar->Init();
    }

    Root::ROOT_LevelData& Record(const std::string& id) { return *profile->GetLevelData(id); }
    // True for animated means that the unlock animation has already been played. Pass false for a
    // level whose unlocking the bar has yet to show.
    void Unlock(const std::string& id, bool animated = true) {
        Record(id).unlocked = true;
        Record(id).unlockAnimationPlayed = animated;
    }
    Root::ROOT_LevelButton* Button(const std::string& id) { return navbar->FindLevelButton(id); }
    // The level must have a button on the bar, since the result of the search is used directly.
    void Click(const std::string& id) { Button(id)->_button->Press(); }
    // Advances in sixtieths of a second, so 30 frames are half a second of animation or scrolling.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60);
    }

    // Kept as a member beside the hierarchy and declared first, so it outlives the hierarchy built
    // from it.
    std::unique_ptr<Root::NavbarSheet> sheet;
    std::unique_ptr<Root::ROOT_LevelsHierarchy> hierarchy;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    TemplateUI ui;
    engine::GameObject* prefab = nullptr;
    RecordingNavbar* navbar = nullptr;
    engine::HorizontalScrollSnap* snap = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Button* arrowButton = nullptr;
};

}  // namespace navbar_test
