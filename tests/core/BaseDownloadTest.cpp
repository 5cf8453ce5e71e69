/*
 * Starts the game's boot scene against a scripted delivery service and checks which packs the base
 * download asks for, in which order, and what it leaves in the settings store. The fixture builds
 * a private copy of the game data, writes two small bundles and a settings file that describes
 * them, and Start then runs a fresh world until the main manager reports the download done. The
 * delivery object outlives those worlds, so its batch list keeps growing across several starts in
 * one test. Settings pass from one start to the next only through the save folder.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <memory>

#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "boot/ROOT_MainManager.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "core/Reach.h"
#include "engine/delivery/PackDelivery.h"
#include "engine/io/Sha256.h"
#include "support/BundleFileWriter.h"
#include "support/FakePackDelivery.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_MainManager;

// Start-up's base download over a scripted delivery service, on a copy of the game's data
// whose two base packs hold bundles written here.
class BaseDownloadTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The copy sits inside the save folder, so the base fixture's TearDown removes it together
        // with everything else, and the writes below never touch the shared test data.
        data_ = saveDir_ / "data";
        std::filesystem::copy(GAME_TEST_DATA_DIR, data_, std::filesystem::copy_options::recursive);
        dataDir_ = data_;
        // The base SetUp has already given its world the old data folder, so the changed dataDir_
        // has to be applied again here. Later worlds pick it up through NewWorld.
        UseTestFolders();
        nlohmann::json settings{{"nonSceneBundlesSettings", nlohmann::json::array()},
                                {"sceneBundlesSettings", nlohmann::json::array()},
                                {"bundleHashes", nlohmann::json::object()}};
        for (const char* bundle : {"ab_default_assets", "ab_theme_assets"}) {
            const std::string pack = bundle == std::string("ab_default_assets") ? "base_pack" : "theme_pack";
            const auto file = data_ / "packs" / pack / bundle;
            std::filesystem::create_directories(file.parent_path());
            testsupport::BundleFileWriter writer;
            writer.name = bundle;
            // The bundle must be on disk before its settings entry is built, because the hash and
            // the size in that entry are read back from the written file.
            writer.Write(file);
            settings["nonSceneBundlesSettings"].push_back(
                {{"providerTag", pack}, {"assetBundleName", bundle}, {"deliveryMode", 1}, {"sizeInMb", 1}, {"id", bundle},
                 {"assetNames", nlohmann::json::array()}, {"sha256", *engine::Sha256::HexOfFile(file)},
                 {"sizeInBytes", std::filesystem::file_size(file)}});
        }
        // The scene bundles of the base pack (configuration, spawned objects, splash) as shipped:
        // the start-up loads its scenes from them once the base download is done.
        const nlohmann::json shipped = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(GAME_TEST_DATA_DIR) / "resources" / "Settings" / "AssetBundlesSettings.json"));
        // Each scene bundle of the base pack adds one more "base_pack" to the expected tags. With
        // two such scenes, for example, the first batch would have to name the pack three times:
        // once for ab_default_assets and once per scene.
        for (const auto& scene : shipped["sceneBundlesSettings"])
            if (scene.value("providerTag", "") == "base_pack") {
                settings["sceneBundlesSettings"].push_back(scene);
                basePackTags_.push_back("base_pack");
                const std::string name = scene.value("assetBundleName", "");
                if (shipped["bundleHashes"].contains(name)) settings["bundleHashes"][name] = shipped["bundleHashes"][name];
            }
        std::filesystem::create_directories(data_ / "resources" / "Settings");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a start can read it.
        std::ofstream(data_ / "resources" / "Settings" / "AssetBundlesSettings.json") << settings.dump(2);
        delivery_ = std::make_shared<testsupport::FakePackDelivery>(data_ / "packs");
    }
    // A run of the game with the save folder's settings store, up to the end of the base download.
    ROOT_MainManager* Start(const std::string& storedVersion = "") {
        // Replaces the world of an earlier start, so the folders, resolver, delivery service and
        // store below must be set up again each time, and before the base scene is loaded.
        NewWorld();
        engine::SceneFiles::Of(*world_).SetSceneFolder(std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes");
        engine::SceneFiles::Of(*world_).SetTemplateFolder(std::filesystem::path(GAME_TEST_DATA_DIR) / "templates");
        if (resolver_) engine::SceneFiles::Of(*world_).SetSceneResolver(resolver_);
        engine::PackDelivery::SetCurrent(*world_, delivery_);
        engine::SettingsStore& store = engine::SettingsStore::Of(*world_);
        store.Open(saveDir_);
        // Written after Open and before the scene loads, so this value stands in place of whatever
        // version the save folder held when the start-up reads it.
        if (!storedVersion.empty()) store.SetString(ROOT_MainManager::GAME_VERSION_KEY, storedVersion);
        EXPECT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        // The manager may not exist in the first frames, hence the null check before the flag. The
        // wait gives up after StepUntil's 3000 frames, which is 50 seconds of game time.
        EXPECT_TRUE(StepUntil([] { return Root::Reach<Root::ROOT_MainManager>() && Root::Reach<Root::ROOT_MainManager>()->InitialDownloadDone; }));
        return Root::Reach<Root::ROOT_MainManager>();
    }
    // Serves "base" from a copy of the game's base scene without the bundle manager.
    void BaseWithoutBundleManager() {
        std::ifstream in(std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes" / "base.json");
        nlohmann::json base = nlohmann::json::parse(in);
        for (auto& object : base["objects"]) {
            auto& components = object["components"];
            // erase returns the iterator after the removed element, so the loop advances by itself
            // only when nothing was erased. A plain increment would skip the component that
            // follows a removed one.
            for (auto it = components.begin(); it != components.end();)
                it = (*it)["type"] == "ROOT_AssetBundlesManager" ? components.erase(it) : it + 1;
        }
        const auto path = WriteScene("base_without_bundles", base.dump());
        const auto folder = std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes";
        // Path and folder are captured by value because the resolver is kept in a member and
        // called long after this function has returned. Start installs it, so this helper has to
        // run before Start.
        resolver_ = [path, folder](std::string_view name) -> std::optional<std::filesystem::path> {
            if (name == "base") return path;
            return folder / (std::string(name) + ".json");
        };
    }
    std::function<std::optional<std::filesystem::path>(std::string_view)> resolver_;
    std::filesystem::path data_;
    std::shared_ptr<testsupport::FakePackDelivery> delivery_;
    // The base download names the base pack once for its own bundle and once per scene bundle
    // it brings along.
    std::vector<std::string> basePackTags_{"base_pack"};
};

TEST_F(BaseDownloadTest, TheFirstStartDownloadsBothBaseBundlesInOrderThenStoresTheVersion) {
    engine::LogCapture capture;
    ROOT_MainManager* main = Start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(capture.Contains("Downloading AssetBundles for: ab_default_assets and ab_theme_assets"));
    EXPECT_TRUE(capture.Contains("AssetBundles initialised. AssetBundlesProvidingActive: True"));
    EXPECT_EQ(delivery_->batches, (std::vector<std::vector<std::string>>{basePackTags_, {"theme_pack"}}));
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetString(ROOT_MainManager::GAME_VERSION_KEY, "<none>"), main->BuildVersion);
    EXPECT_TRUE(Root::Reach<Root::ROOT_AssetBundlesManager>()->HasDownloadedAssetBundle("ab_default_assets"));
    EXPECT_TRUE(Root::Reach<Root::ROOT_AssetBundlesManager>()->HasDownloadedAssetBundle("ab_theme_assets"));
}

TEST_F(BaseDownloadTest, ASecondStartWithTheRecordAndTheSameBuildDownloadsNothing) {
    Start();
    ASSERT_EQ(delivery_->batches.size(), 2u);
    // The second start opens a new store on the same folder, so without this save it would see
    // neither the version nor the download record.
    engine::SettingsStore::Of(*world_).Save();

    // Created after the first start, so the download message of that run is not in this capture.
    engine::LogCapture capture;
    ROOT_MainManager* second = Start();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(delivery_->batches.size(), 2u) << "no pack is asked for again";
    EXPECT_FALSE(capture.Contains("Downloading AssetBundles for:"));
    EXPECT_TRUE(Root::Reach<Root::ROOT_AssetBundlesManager>()->HasDownloadedAssetBundle("ab_default_assets"));
}

TEST_F(BaseDownloadTest, ADifferentStoredBuildDownloadsBothAgain) {
    Start();
    engine::SettingsStore::Of(*world_).Save();
    ROOT_MainManager* second = Start("0.0 (old build)");
    ASSERT_NE(second, nullptr);
    // Two batches from the first start and two from the second. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(delivery_->batches.size(), 4u);
    EXPECT_EQ(delivery_->batches[2], basePackTags_);
    EXPECT_EQ(delivery_->batches[3], std::vector<std::string>{"theme_pack"});
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetString(ROOT_MainManager::GAME_VERSION_KEY, ""), second->BuildVersion);
}

TEST_F(BaseDownloadTest, WithoutTheBundleManagerNothingIsDownloadedAndTheStoredVersionStays) {
    BaseWithoutBundleManager();
    ROOT_MainManager* main = Start("0.0 (old build)");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->InitialDownloadDone);
    EXPECT_TRUE(delivery_->batches.empty());
    // The old version has to survive: storing the new one without a download would make a later
    // start believe its bundles are current.
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetString(ROOT_MainManager::GAME_VERSION_KEY, ""), "0.0 (old build)");
    const auto& errors = Root::ROOT_DebugManager::errorLog();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "ROOT_AssetBundlesManager is missing from the base scene"), errors.end());
}

}  // namespace
