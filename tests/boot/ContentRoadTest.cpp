// The app root's content road on the sample's committed bundles: a level's location loading
// (clearing, preparation, ContentLoaded) and leaving it for the main menu.
#include <algorithm>
#include <string>
#include <vector>

#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_ScenesManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/LevelState.h"
#include "boot/MainMenuState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "story/SimpleTogglable.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_MainManager;

// Boots the app root from the "base" scene and keeps a record of its ContentLoaded events. The
// boot is a separate step that the test calls itself, so SetUp only has to have the mechanics
// table and the settings store ready before any scene loads.
class ContentRoadTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        // The store belongs to the world, so it can be opened only after the base SetUp has made
        // one. A failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
    }
    void TearDown() override {
        // The store is reached through the world, so it must be closed before the world is reset.
        engine::SettingsStore::Of(*world_).Close();
        world_.reset();
        CoreFixture::TearDown();
    }
    // Returns void because the fatal ASSERT macros leave the function with a plain return.
    void BootToMainMenu() {
        ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        ASSERT_NE(hub, nullptr);
        // The content object is looked up while the event is being raised, which proves that it
        // was in place by then and not merely some steps later. With no object the line ends after
        // the id, so the menu's empty id gives "ContentLoaded " with its trailing space.
        hub->ContentLoaded.Add([this](const std::string& id) {
            Root::ROOT_AssetsManager* assets = Root::Reach<Root::ROOT_AssetsManager>();
            engine::GameObject* object = assets ? assets->ContentObject() : nullptr;
            events_.push_back("ContentLoaded " + id + (object ? " with " + object->Name() : ""));
        });
        // GameLoaded alone is not enough, as the menu state must also be on top. The root is
        // tested for null first because the condition is polled from the start of the boot.
        ASSERT_TRUE(StepUntil([] {
            ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
            return main && main->GameLoaded && dynamic_cast<Root::MainMenuState*>(main->StateManager()->Peek());
        }));
        // The menu's own ContentLoaded may come after its state is on top. Waiting for it here
        // keeps it from landing among the events that a test records later.
        ASSERT_TRUE(StepUntil([this] { return !events_.empty(); }));
    }
    // Gives null while the root or its state manager is absent, so it can be polled during a load.
    Root::State* TopState() const {
        ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
        return main && main->StateManager() ? main->StateManager()->Peek() : nullptr;
    }

    std::vector<std::string> events_;
};

TEST_F(ContentRoadTest, ALevelIsPreparedFromItsBundlesAndLeftForTheMainMenuWithNothingOfItKept) {
    BootToMainMenu();
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    Root::ROOT_ScenesManager* scenes = Root::Reach<Root::ROOT_ScenesManager>();
    Root::ROOT_AssetBundlesManager* bundles = Root::Reach<Root::ROOT_AssetBundlesManager>();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(bundles, nullptr);
    EXPECT_EQ(world_->ActiveScene()->Name(), "spawned_objects");
    // The weak handle reads empty once the object is destroyed, so it can be checked after the
    // scene that held the object has gone.
    engine::Weak<engine::GameObject> leftOver(world_->CreateObject("LeftOver"));
    events_.clear();

    main->TryPlayLevel("4_1");
    // Checked before any step is run: the flag has to go up inside the TryPlayLevel call itself.
    EXPECT_TRUE(main->IsLoadingScene);
    ASSERT_TRUE(StepUntil([this] { return dynamic_cast<Root::LevelState*>(TopState()) != nullptr; }));
    // LevelState can be on top while the loading still runs, hence a second wait before the
    // results are read.
    ASSERT_TRUE(StepUntil([main] { return !main->IsLoadingScene; }));
    // The level object is in place when the content is announced.
    EXPECT_EQ(events_, std::vector<std::string>{"ContentLoaded 4_1 with 4_1"});
    EXPECT_FALSE(leftOver.Get()) << "the spawned-objects scene was renewed";
    ASSERT_EQ(scenes->loadedScenes.size(), 1u);
    EXPECT_NE(scenes->loadedScenes[0].find("4_workshop"), std::string::npos);
    engine::Scene* location = world_->GetSceneByName("4_workshop");
    ASSERT_NE(location, nullptr);
    ASSERT_EQ(location->RootObjects().size(), 1u);
    auto* togglable = location->RootObjects().front()->GetComponent<Root::SimpleTogglable>();
    ASSERT_NE(togglable, nullptr);
    EXPECT_TRUE(togglable->initState);
    EXPECT_NE(bundles->CachedRequest("ab_scene_4_workshop"), nullptr);
    EXPECT_NE(bundles->CachedRequest("ab_default_assets"), nullptr);

    main->LoadMainMenu();
    // The whole line is compared, so the level's earlier "ContentLoaded 4_1 with 4_1" is not
    // counted. Only the menu's event, with no id and no object, ends the wait.
    ASSERT_TRUE(StepUntil([this] { return std::count(events_.begin(), events_.end(), "ContentLoaded ") == 1; }));
    EXPECT_EQ(world_->GetSceneByName("4_workshop"), nullptr);
    // The location's bundle was cached while the level was up, so a null here shows that leaving
    // released it.
    EXPECT_EQ(bundles->CachedRequest("ab_scene_4_workshop"), nullptr);
    EXPECT_EQ(Root::Reach<Root::ROOT_AssetsManager>()->ContentObject(), nullptr);
    EXPECT_EQ(world_->FindByName("4_1"), nullptr);
}

}  // namespace
