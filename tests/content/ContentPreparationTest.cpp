// Content preparation over real bundles: the bundle manager's cache across two preparations,
// where actors come from, themes, the content object, the minimum time, the bar and the status
// line. The bundles lie as install-time packs in a scratch data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/AssetBundleRequestData.h"
#include "content/ContentTestSupport.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_ScenesManager.h"
#include "content/RoutineHost.h"
#include "core/CONSTANTS.h"
#include "boot/CoreComponents.h"
#include "core/Switches.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/delivery/DesktopPackDelivery.h"
#include "engine/io/Sha256.h"
#include "support/BundleFileWriter.h"
#include "support/FakeContentHost.h"

namespace {

using Root::CONSTANTS;
using Root::ROOT_AssetBundlesManager;
using Root::ROOT_AssetsManager;
using Root::ROOT_ScenesManager;
using testsupport::FakeContentHost;

std::string Template(const std::string& name) { return R"({"name": ")" + name + R"(", "components": []})"; }

struct PackedBundle {
    std::string pack, name;
    std::vector<std::pair<std::string, std::string>> assets;  // path, kind
};

// base_pack: ab_default_assets (actors mia and cook, the level object 4_1) and the scene bundle of
// 4_workshop; ep1_pack: the episode's own actor tom; theme_pack: the themes forest and night.
const std::vector<PackedBundle> kBundles = {
    {"base_pack", "ab_default_assets", {{"templates/mia.json", "template"}, {"templates/cook.json", "template"},
                                        {"templates/4_1.json", "template"}}},
    {"ep1_pack", "ab_ep1", {{"templates/tom.json", "template"}}},
    {"theme_pack", "ab_theme_assets", {{"templates/forest.json", "template"}, {"templates/night.json", "template"}}},
    {"base_pack", "ab_scene_4_workshop", {{"scenes/4_workshop.json", "scene"}}},
};

class ContentPreparation : public ::testing::Test {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        Root::Reach<Root::Switches>().DebugMode(true);
        minTime_ = Root::Reach<Root::Switches>().loadingScreenMinTime;
        Root::Reach<Root::Switches>().loadingScreenMinTime = 0.5f;
        WriteBundlesAndSettings();

        engine::World& world = host_.World();
        bundles_ = world.CreateObject("Bundles")->AddComponent<ROOT_AssetBundlesManager>();
        scenes_ = world.CreateObject("Scenes")->AddComponent<ROOT_ScenesManager>();
        assets_ = world.CreateObject("Assets")->AddComponent<ROOT_AssetsManager>();
        std::string error;
        engine::DesktopPackDelivery::Options options;
        options.dataFolder = data_.Root();
        auto delivery = engine::DesktopPackDelivery::Create(options, error);
        ASSERT_NE(delivery, nullptr) << error;
        bundles_->Init(delivery);
        contentHost_.actorObjects = {"mia", "tom", "cook"};
    }
    void TearDown() override {
        Root::Reach<Root::Switches>().loadingScreenMinTime = minTime_;
        Root::Reach<Root::Switches>().DebugMode(false);
    }

    void WriteBundlesAndSettings() {
        nlohmann::json nonScene = nlohmann::json::array(), scene = nlohmann::json::array(), hashes = nlohmann::json::object();
        for (const PackedBundle& b : kBundles) {
            testsupport::BundleFileWriter writer;
            writer.name = b.name;
            nlohmann::json assetNames = nlohmann::json::array();
            for (const auto& [path, kind] : b.assets) {
                const std::string stem = std::filesystem::path(path).stem().string();
                writer.Add(path, kind, kind == "scene" ? R"({"objects": [{"name": "Workshop"}]})" : Template(stem));
                assetNames.push_back(path);
            }
            const auto file = data_.Root() / "packs" / b.pack / b.name;
            std::filesystem::create_directories(file.parent_path());
            writer.Write(file);
            const std::string sha = engine::Sha256::HexOfFile(file).value_or("");
            const auto size = static_cast<int64_t>(std::filesystem::file_size(file));
            nlohmann::json setting = {{"providerTag", b.pack}, {"assetBundleName", b.name}, {"deliveryMode", 1},
                                      {"sizeInMb", 0.01}};
            if (b.name.rfind("ab_scene_", 0) == 0) {
                setting["sceneNameWithExtension"] = b.name.substr(9) + ".json";
                setting["nonSceneBundlesIds"] = {"ep1", "ab_default_assets"};
                setting["sha256"] = sha;
                setting["sizeInBytes"] = size;
                scene.push_back(setting);
            } else {
                setting["id"] = b.name == "ab_ep1" ? "ep1" : b.name;
                setting["assetNames"] = assetNames;
                setting["sha256"] = sha;
                setting["sizeInBytes"] = size;
                nonScene.push_back(setting);
            }
            hashes[b.name] = {{"sha256", sha}, {"sizeInBytes", size}};
        }
        const nlohmann::json settings = {
            {"nonSceneBundlesSettings", nonScene}, {"sceneBundlesSettings", scene}, {"bundleHashes", hashes}};
        data_.Write("resources/Settings/AssetBundlesSettings.json", settings.dump(2));
    }

    void Prepare(const std::string& contentID) {
        contentHost_.contentID = contentID;
        ASSERT_GE(host_.RunToEnd(assets_->PrepareAssetsForContent(contentID), 5000), 0) << contentID;
    }
    // What the app root's clearing does to these managers before the next content.
    void Clear() {
        assets_->ClearAssets();
        ASSERT_GE(host_.RunToEnd(scenes_->UnloadCurrentTemporaryScenesCoroutine()), 0);
        assets_->UnloadAssetBundles();
    }
    int Uses(const std::string& bundle) const {
        const Root::AssetBundleRequestData* entry = bundles_->CachedRequest(bundle);
        return entry ? entry->UsageCount() : 0;
    }
    static std::vector<std::string> Names(const ROOT_AssetsManager::BundleList& list) {
        std::vector<std::string> out;
        for (const auto& bundle : list) out.push_back(bundle ? bundle->Name() : "<none>");
        return out;
    }
    std::vector<std::string> ThemeObjects() const {
        std::vector<std::string> out;
        for (const auto& theme : assets_->SpawnedThemes())
            if (theme.Get()) out.push_back(theme->Name());
        return out;
    }

    content_test::RoutineHost host_;
    content_test::ScratchData data_{host_.World(), "content_preparation"};
    FakeContentHost contentHost_;
    ROOT_AssetBundlesManager* bundles_ = nullptr;
    ROOT_ScenesManager* scenes_ = nullptr;
    ROOT_AssetsManager* assets_ = nullptr;
    float minTime_ = 0;
};

TEST_F(ContentPreparation, TwoContentsTakeAndReleaseTheirBundlesThroughTheCache) {
    contentHost_.episode = "ep1";
    contentHost_.intro = FakeContentHost::Script({{"SPAWN", "mia_1 tom"}, {"THEME", "forest"}, {"SCENE", "4_workshop"}});
    Prepare("4_1");

    // tom is listed by the episode bundle, mia is not.
    const auto& actors = *assets_->CurrentLoadedData().actors;
    ASSERT_EQ(actors.size(), 2u);
    EXPECT_EQ(actors.begin()->first, "mia");
    EXPECT_EQ(actors.at("mia").Bundle()->Name(), "ab_default_assets");
    EXPECT_EQ(actors.at("tom").Bundle()->Name(), "ab_ep1");
    EXPECT_EQ(Names(assets_->ActorsAssetBundles()), (std::vector<std::string>{"ab_default_assets", "ab_ep1"}));
    EXPECT_EQ(Names(assets_->ScenesLoadedAssetBundles()), std::vector<std::string>{"ab_scene_4_workshop"});
    ASSERT_NE(assets_->ContentObject(), nullptr);
    EXPECT_EQ(assets_->ContentObject()->Name(), "4_1");
    EXPECT_EQ(ThemeObjects(), std::vector<std::string>{"forest"});
    EXPECT_EQ(scenes_->loadedScenes.size(), 1u);
    for (const char* bundle : {"ab_default_assets", "ab_ep1", "ab_theme_assets", "ab_scene_4_workshop"})
        EXPECT_EQ(Uses(bundle), 1) << bundle;

    // Clearing releases actors, level and scenes; the theme bundle stays until the next start.
    Clear();
    for (const char* bundle : {"ab_default_assets", "ab_ep1", "ab_scene_4_workshop"})
        EXPECT_EQ(bundles_->CachedRequest(bundle), nullptr) << bundle;
    EXPECT_EQ(Uses("ab_theme_assets"), 1);
    EXPECT_TRUE(ThemeObjects().empty());
    EXPECT_FALSE(assets_->CurrentLoadedData().actors.has_value());

    // Without an episode bundle every actor comes from the default assets, which lack tom.
    content_test::Reports reports;
    contentHost_.episode = "";
    contentHost_.intro = FakeContentHost::Script({{"SPAWN", "tom cook"}});
    Prepare("4_2");
    EXPECT_EQ(bundles_->CachedRequest("ab_theme_assets"), nullptr);
    EXPECT_EQ(bundles_->CachedRequest("ab_ep1"), nullptr);
    EXPECT_EQ(Uses("ab_default_assets"), 1);
    const auto& second = *assets_->CurrentLoadedData().actors;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(second.at("tom").Empty());
    EXPECT_EQ(second.at("cook").Bundle()->Name(), "ab_default_assets");
    EXPECT_EQ(Names(assets_->ActorsAssetBundles()), std::vector<std::string>{"ab_default_assets"});
    EXPECT_TRUE(ThemeObjects().empty());
    const auto errors = reports.Console(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Prefab of actor tom is null. Tried to load from bundle: ab_default_assets"),
              errors.end());
    // 4_2 has no level object: the preparation warns and goes on.
    EXPECT_EQ(assets_->ContentObject(), nullptr);
    EXPECT_EQ(reports.Warnings(), std::vector<std::string>{"Missing level prefab for content: 4_2"});
}

TEST_F(ContentPreparation, AContentWithoutTemplateStillGetsItsThemesAndScenes) {
    content_test::Reports reports;
    contentHost_.intro = FakeContentHost::Script({{"THEME", "night"}, {"SCENE", "4_workshop"}});
    Prepare("4_9");
    EXPECT_EQ(assets_->ContentObject(), nullptr);
    EXPECT_EQ(reports.Warnings(), std::vector<std::string>{"Missing level prefab for content: 4_9"});
    EXPECT_EQ(ThemeObjects(), std::vector<std::string>{"night"});
    EXPECT_TRUE(scenes_->IsSceneLoaded("4_workshop") || host_.World().FindByName("Workshop") != nullptr);
    // The content's scenes are wrapped, the main scene (none here) shown.
    ASSERT_EQ(contentHost_.togglables.size(), 1u);
    EXPECT_FALSE(contentHost_.togglables[0].second);
}

TEST_F(ContentPreparation, ACutsceneHasNoStoryLevelRowAndAContentWithoutThemesMakesNoThemeRequest) {
    contentHost_.intro = FakeContentHost::Script({{"THEME", "forest"}});
    Prepare("4_1");
    EXPECT_EQ(ThemeObjects(), std::vector<std::string>{"forest"});
    Clear();
    contentHost_.intro = FakeContentHost::Script({{"SPAWN", "mia"}});
    Prepare("Intro");
    EXPECT_FALSE(assets_->CurrentLoadedData().levelRow.has_value());
    EXPECT_EQ(bundles_->CachedRequest("ab_theme_assets"), nullptr);
    EXPECT_TRUE(ThemeObjects().empty());
    EXPECT_EQ(assets_->TargetProgress(), 32.0f);  // one actor load, no theme load
}

TEST_F(ContentPreparation, LastsTheMinimumTimeEvenWithEverythingCachedAndLogsItsStatusEveryTwoSeconds) {
    Root::Reach<Root::Switches>().loadingScreenMinTime = 5.0f;
    Prepare("4_1");  // opens and caches the default assets
    content_test::Reports reports;
    const double start = host_.World().GetTime().GameTime();
    Prepare("4_1");
    const double lasted = host_.World().GetTime().GameTime() - start;
    EXPECT_GE(lasted, 5.0);
    EXPECT_LT(lasted, 5.0 + 0.25);
    std::vector<std::string> status;
    for (const std::string& line : reports.Console(engine::LogLevel::Info))
        if (line.rfind("PrepareAssets - Requests waiting: ", 0) == 0) status.push_back(line);
    ASSERT_EQ(status.size(), 2u);  // at 2 s and 4 s of game time
    EXPECT_EQ(status[0],
              "PrepareAssets - Requests waiting: actorsRequestDone:True themesRequestDone:True scenesRequestDone:True "
              "contentRequestDone:True scenesLoaded:True dependenciesLoaded:True bundleRequestNonSceneDone:True "
              "defaultAssetsBundleRequestDone:True defaultThemesBundleRequestDone:True timeProgress>=1f:False");
    ASSERT_FALSE(contentHost_.progress.empty());
    EXPECT_EQ(contentHost_.progress.back(), 1.0f);
}

TEST_F(ContentPreparation, LogsTheNamesEachOnceAndWaitsForTheBarToFill) {
    contentHost_.intro = FakeContentHost::Script({{"SPAWN", "cook mia_2"}, {"SCENE", "4_workshop"}});
    contentHost_.outro = FakeContentHost::Script({{"SPAWN", "cook_3"}});
    contentHost_.mechanicConnected = true;
    contentHost_.mechanicActors = {"mia", "tom"};
    content_test::Reports reports;
    contentHost_.barBusy = true;
    contentHost_.contentID = "4_1";
    int framesAfterBusy = 0;
    ASSERT_GE(host_.RunToEnd(assets_->PrepareAssetsForContent("4_1"), 5000,
                             [&](int) {
                                 if (contentHost_.barBusy && !contentHost_.progress.empty() &&
                                     contentHost_.progress.back() == 1.0f && ++framesAfterBusy == 10)
                                     contentHost_.barBusy = false;
                             }),
              0);
    EXPECT_EQ(framesAfterBusy, 10);
    const auto lines = reports.Console(engine::LogLevel::Info);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("usedActors (3): cook mia tom"));
    EXPECT_TRUE(has("usedThemes (0):"));
    EXPECT_TRUE(has("usedScenes (1): 4_workshop"));
    EXPECT_TRUE(has("PrepareAssets - done."));
    EXPECT_EQ(contentHost_.resets, 1);
}

// The warm-up without bundles: a table of four entries, one of them without template.
TEST_F(ContentPreparation, WarmUpMovesTheBarOneShareAfterEachActorAndSwitchesSkeletonsTwoAFrame) {
    auto defaults = engine::AssetBundle::LoadFromFile(data_.Root() / "packs" / "base_pack" / "ab_default_assets");
    ASSERT_NE(defaults, nullptr);
    engine::AssetBundle* bundle = defaults.get();
    ROOT_AssetsManager::ActorTable table;
    table["mia"] = bundle->LoadTemplate("mia");
    table["ghost"] = {};
    table["cook"] = bundle->LoadTemplate("cook");
    table["lamp"] = bundle->LoadTemplate("4_1");  // not an actor: instantiated and destroyed only
    contentHost_.progress.clear();
    contentHost_.switches.clear();
    ASSERT_GE(host_.RunToEnd(ROOT_AssetsManager::PreloadActors(table, 0.1f), 200), 0);
    ASSERT_EQ(contentHost_.progress.size(), 4u);
    const float expected[] = {0.35f, 0.6f, 0.85f, 1.1f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(contentHost_.progress[i], expected[i], 1e-6f) << i;
    // mia: skeletons 0..5 over three frames, then cook's the same; lamp and ghost none.
    ASSERT_EQ(contentHost_.switches.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(contentHost_.switches[i].object, i < 6 ? "mia" : "cook");
        EXPECT_EQ(contentHost_.switches[i].skeleton, static_cast<int>(i % 6));
    }
    EXPECT_EQ(contentHost_.switches[0].frame, contentHost_.switches[1].frame);
    EXPECT_EQ(contentHost_.switches[2].frame, contentHost_.switches[1].frame + 1);
    EXPECT_EQ(contentHost_.switches[4].frame, contentHost_.switches[3].frame + 1);
    // The warm-up instances are gone.
    host_.World().Step(1.0f / 60.0f);
    EXPECT_EQ(host_.World().FindByName("mia"), nullptr);
    EXPECT_EQ(host_.World().FindByName("cook"), nullptr);
}

}  // namespace
