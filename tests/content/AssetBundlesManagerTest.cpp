/*
 * Checks how the manager caches, counts, finds and releases asset bundles, and how the helpers in
 * AssetBundlesExtensions name assets and release lists of bundles through it. A test writes bundle
 * files and settings into a BundleWorld, makes a manager over it and judges the result by the
 * cached entry, the bundle's loaded flag and the console or report output. The usage count ties
 * the calls together: a request through the cache raises it, a release lowers it, and the release
 * that reaches zero unloads the bundle and removes its entry. RequestAssetBundle and the scene and
 * download calls are routines, so their results can be read only after world.Run has driven them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BundleTestSupport.h"
#include "content/AssetBundlesExtensions.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"

namespace content_test {
namespace {

using Root::ROOT_AssetBundlesManager;
using BundlePtr = std::shared_ptr<engine::AssetBundle>;

// Each successful call adds one use, which a later release has to balance. The Ref is filled while
// the routine runs and stays null when the bundle can't be opened.
BundlePtr LoadBundle(BundleWorld& world, ROOT_AssetBundlesManager& manager, const std::string& name) {
    Root::Ref<BundlePtr> bundle;
    world.Run(manager.RequestAssetBundle(name, bundle));
    return bundle.Value;
}

TEST(AssetBundlesManager, EveryLoadIsOneUseAndTheLastReleaseUnloadsAndForgets) {
    BundleWorld world("bundles_usage");
    world.WriteShippedBundle("ab_default_assets", {"Baker"});
    ROOT_AssetBundlesManager* manager = world.MakeManager();

    const BundlePtr first = LoadBundle(world, *manager, "ab_default_assets");
    const BundlePtr second = LoadBundle(world, *manager, "ab_default_assets");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second) << "the second user gets the cached bundle";
    ASSERT_TRUE(manager->CachedRequest("ab_default_assets"));
    EXPECT_EQ(manager->CachedRequest("ab_default_assets")->UsageCount(), 2);
    EXPECT_TRUE(world.ConsoleHas("Providing ab_default_assets from cache.", engine::LogLevel::Info));

    // Both pointers name the same bundle, so either may be released first. The count goes from 2
    // to 1, and the bundle must stay open for the other user.
    manager->UnloadAssetBundle(first);
    ASSERT_TRUE(manager->CachedRequest("ab_default_assets"));
    EXPECT_EQ(manager->CachedRequest("ab_default_assets")->UsageCount(), 1);
    EXPECT_TRUE(first->IsLoaded());

    // The count goes from 1 to 0, which drops the entry. The test's own shared pointers keep the
    // object alive, so its loaded flag can still be read after the cache has let go.
    manager->UnloadAssetBundle(second);
    EXPECT_EQ(manager->CachedRequest("ab_default_assets"), nullptr);
    EXPECT_FALSE(first->IsLoaded());

    // Since first still holds the old object, the new one can't have the same address, so the
    // inequality below does prove a second object. Its count starts at 1 again.
    const BundlePtr reopened = LoadBundle(world, *manager, "ab_default_assets");
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened, first) << "the file is opened again";
    EXPECT_EQ(manager->CachedRequest("ab_default_assets")->UsageCount(), 1);
}

TEST(AssetBundlesManager, ReleasesByNameAndByRequestFindTheirEntry) {
    BundleWorld world("bundles_release_forms");
    world.WriteShippedBundle("ab_a");
    ROOT_AssetBundlesManager* manager = world.MakeManager();
    // Asking for the request already counts as a use, before anything awaits it. With the repeated
    // call in the next line the count is 2.
    const auto request = manager->GetBundleRequestByName("ab_a");
    ASSERT_EQ(manager->GetBundleRequestByName("ab_a"), request);
    // Awaiting the request adds no use. It is passed as a parameter so that the coroutine frame
    // holds its own shared pointer while it is suspended.
    world.Run([](std::shared_ptr<engine::BundleLoadRequest> r) -> engine::Routine { co_await r; }(request));
    manager->UnloadAssetBundle(request);
    EXPECT_EQ(manager->CachedRequest("ab_a")->UsageCount(), 1);
    // The release by request took the count from 2 to 1, and this one by name takes it to 0. The
    // request object outlives its entry, so its bundle can still be inspected.
    manager->UnloadAssetBundle(std::string("ab_a"));
    EXPECT_EQ(manager->CachedRequest("ab_a"), nullptr);
    EXPECT_FALSE(request->assetBundle->IsLoaded());

    // A further release finds no entry and ends in a logged error; there is no count left to
    // lower.
    manager->UnloadAssetBundle(std::string("ab_a"));
    EXPECT_TRUE(world.ConsoleHas("AssetBundle name: ab_a was not found in cached AssetBundles.", engine::LogLevel::Error));
}

TEST(AssetBundlesManager, ABundleThatNeverWentThroughTheCacheIsStillUnloadedWithAWarning) {
    BundleWorld world("bundles_uncached");
    const auto file = world.WriteShippedBundle("ab_loose");
    ROOT_AssetBundlesManager* manager = world.MakeManager();
    // Opening the file directly bypasses the manager, so no entry matches this bundle when it is
    // released.
    const BundlePtr bundle = engine::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);

    manager->UnloadAssetBundle(bundle);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(world.ConsoleHas("AssetBundle: ab_loose was not found in cached AssetBundles. This AssetBundle will still be unloaded.",
                                 engine::LogLevel::Warning));

    // The typed empty pointer selects the overload that takes a bundle. Null is reported as a
    // warning and nothing else is needed from the caller.
    manager->UnloadAssetBundle(BundlePtr());
    EXPECT_TRUE(world.ConsoleHas("Tried to unload null AssetBundle.", engine::LogLevel::Warning));
}

TEST(AssetBundlesManager, AFailedLoadLeavesNoEntrySoTheNextRequestTriesAgain) {
    BundleWorld world("bundles_failed");
    // The file exists under the right name but its bytes are no bundle, so the load fails on
    // opening and not on finding the file.
    world.data.Write(Root::CONSTANTS::ASSET_BUNDLES_DIR + "/ab_broken", "not a zip");
    ROOT_AssetBundlesManager* manager = world.MakeManager();

    EXPECT_EQ(LoadBundle(world, *manager, "ab_broken"), nullptr);
    // A failed request kept in the cache would be handed to the next caller, who would then get
    // the old failure without the file being read again.
    EXPECT_EQ(manager->CachedRequest("ab_broken"), nullptr);

    // The settings record no hash for it, so the mended file is taken as it is.
    BundleWorld::WriteBundleFile(world.data.Root() / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_broken", "ab_broken");
    EXPECT_TRUE(LoadBundle(world, *manager, "ab_broken"));
    // A count of 1 shows that the failed attempt left no use behind.
    EXPECT_EQ(manager->CachedRequest("ab_broken")->UsageCount(), 1);
}

TEST(AssetBundlesManager, ThePersistentFileWinsUnlessItFailsItsRecordedHash) {
    struct Case {
        const char* what;
        bool persistent, persistentTampered, shippedTampered;
        const char* expected;  // "save", "data" or "" for refused
    };
    const Case cases[] = {
        {"only the shipped file", false, false, false, "data"},
        {"both files", true, false, false, "save"},
        {"a tampered persistent file", true, true, false, "data"},
        {"a tampered shipped file", false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new world, because the last check asks whether any error was reported
        // at all.
        BundleWorld world("bundles_path");
        world.WriteShippedBundle("ab_x", {"one"});
        const std::string hash = world.settings["bundleHashes"]["ab_x"]["sha256"];
        if (c.persistent) {
            // The copy has the same bytes as the shipped file and so meets the same recorded hash.
            // It has to be made before any tampering, or a change to one file would reach the
            // other.
            std::filesystem::create_directories(world.data.Root() / "save" / Root::CONSTANTS::ASSET_BUNDLES_DIR);
            std::filesystem::copy_file(world.data.Root() / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_x",
                                       world.data.Root() / "save" / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_x");
        }
        // Opening for both reading and writing keeps the existing content; opening for writing
        // alone would empty the file before the byte is put.
        const auto tamper = [](const std::filesystem::path& file) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(40);
            f.put('#');
        };
        if (c.persistentTampered) tamper(world.data.Root() / "save" / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_x");
        if (c.shippedTampered) tamper(world.data.Root() / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_x");
        ROOT_AssetBundlesManager* manager = world.MakeManager();

        const auto path = manager->BundlePath("ab_x");
        const std::string expected = c.expected;
        // With no persistent file and a shipped one that fails its hash, there is nothing to fall
        // back to: no path is given and no request is made.
        if (expected.empty()) {
            EXPECT_FALSE(path);
            EXPECT_EQ(manager->GetBundleRequestByName("ab_x"), nullptr);
        } else {
            ASSERT_TRUE(path);
            const auto root = expected == "save" ? world.data.Root() / "save" : world.data.Root();
            EXPECT_EQ(*path, root / Root::CONSTANTS::ASSET_BUNDLES_DIR / "ab_x");
        }
        // The report doesn't depend on the outcome. In the third case the shipped file is used
        // without trouble, yet the rejected persistent file is still reported.
        const bool reported = !world.reports.Errors().empty();
        EXPECT_EQ(reported, c.persistentTampered || c.shippedTampered) << "a file that differs is reported";
    }
}

TEST(AssetBundlesManager, NamesHoldingAPathAreRefused) {
    // A bundle name becomes the last part of a file path, so separators, a colon, a parent step
    // and the empty name are all refused, even behind a normal prefix.
    for (const char* name : {"", "..", "ab_font_../../save", "ab_font_a/b", "ab_font_a\\b", "ab_scene_c:d"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ROOT_AssetBundlesManager::IsSafeBundleName(name));
    }
    for (const char* name : {"ab_font_droidsansfallback", "ab_scene_4_workshop", "ab_language_zh-hant"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ROOT_AssetBundlesManager::IsSafeBundleName(name));
    }
    BundleWorld world("bundles_refused");
    ROOT_AssetBundlesManager* manager = world.MakeManager();
    // The refusal comes before an entry is made, so the cache stays empty while the error is
    // reported.
    EXPECT_EQ(manager->GetBundleRequestByName("ab_font_../../settings"), nullptr);
    EXPECT_EQ(manager->CachedCount(), 0u);
    EXPECT_FALSE(world.reports.Errors().empty());
}

TEST(AssetBundlesManager, GetBundleRequestsPrefixesAndLowerCasesEachName) {
    BundleWorld world("bundles_requests");
    world.WriteShippedBundle("ab_scene_kitchen");
    world.WriteShippedBundle("ab_scene_garden");
    ROOT_AssetBundlesManager* manager = world.MakeManager();

    // The list starts with one null element, so its equality with the returned list shows that old
    // content is replaced and not appended to.
    std::vector<ROOT_AssetBundlesManager::LoadRequest> operations{nullptr};
    const auto requests = manager->GetBundleRequests({"Kitchen", "GARDEN"}, "ab_scene_", operations);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(operations, requests);
    EXPECT_NE(manager->CachedRequest("ab_scene_kitchen"), nullptr);
    EXPECT_NE(manager->CachedRequest("ab_scene_garden"), nullptr);

    // The overload with a single request receives the first one of the list. Kitchen was requested
    // above, so this second request is served from the cache and takes its count to 2.
    ROOT_AssetBundlesManager::LoadRequest first;
    manager->GetBundleRequests({"Kitchen"}, "ab_scene_", first);
    EXPECT_EQ(first, requests.front());
    EXPECT_EQ(manager->CachedRequest("ab_scene_kitchen")->UsageCount(), 2);
}

TEST(AssetBundlesManager, WithoutAProviderLoadsAreNotCachedAndNothingIsLogged) {
    BundleWorld world("bundles_no_provider");
    world.WriteShippedBundle("ab_scene_kitchen", {}, {"kitchen"});
    ROOT_AssetBundlesManager* manager = world.MakeManager(false);
    // The Ref carries a value both ways: the plain scene name goes in, and the path found inside
    // the bundle comes out.
    Root::Ref<std::string> sceneName{"kitchen"};
    world.Run(manager->PrepareAssetsForScene("Kitchen", sceneName));
    EXPECT_EQ(sceneName.Value, "scenes/kitchen.json") << "the scene's path inside the bundle";
    EXPECT_EQ(manager->CachedCount(), 0u);
    EXPECT_FALSE(world.ConsoleHas("AssetBundlesProviding", engine::LogLevel::Info));
}

TEST(AssetBundlesExtensions, AnEmptyAssetNameIsTheBundleNameWithoutThePrefix) {
    struct Case {
        const char* bundle;
        const char* asset;
        const char* prefix;
        const char* expected;
    };
    // The last case shows that every occurrence of the prefix goes: removing only the leading one
    // from ab_x_ab_x_y would leave ab_x_y. An empty prefix leaves the bundle name whole.
    const Case cases[] = {
        {"ab_theme_forest", "", "ab_theme_", "forest"},
        {"ab_theme_forest", "oak", "ab_theme_", "oak"},
        {"ab_theme_forest", "", "", "ab_theme_forest"},
        {"ab_x_ab_x_y", "", "ab_x_", "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle + std::string("/") + c.asset);
        EXPECT_EQ(Root::AssetBundlesExtensions::AssetNameFor(c.bundle, c.asset, c.prefix), c.expected);
    }

    BundleWorld world("bundles_get_asset");
    const BundlePtr bundle = engine::AssetBundle::LoadFromFile(world.WriteShippedBundle("ab_theme_forest", {"forest", "oak"}));
    ASSERT_TRUE(bundle);
    const auto forest = Root::AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(bundle, "", "ab_theme_");
    EXPECT_FALSE(forest.Empty());
    EXPECT_EQ(forest.Name(), "forest");
    // Without a prefix the asset looked for is ab_theme_forest, which the bundle doesn't hold, so
    // the result is empty.
    EXPECT_TRUE(Root::AssetBundlesExtensions::GetAsset<engine::ObjectTemplate>(bundle, "", "").Empty());
    // This bundle was opened without a manager, so the test has to unload it itself.
    bundle->Unload(true);
}

TEST(AssetBundlesExtensions, UnloadingAListSkipsEmptyEntriesAndEmptiesIt) {
    BundleWorld world("bundles_list");
    world.WriteShippedBundle("ab_a");
    world.WriteShippedBundle("ab_b");
    ROOT_AssetBundlesManager* manager = world.MakeManager();
    std::vector<BundlePtr> list{LoadBundle(world, *manager, "ab_a"), nullptr, LoadBundle(world, *manager, "ab_b")};
    ASSERT_TRUE(list[0] && list[2]);
    // The helper empties the list, so copies are kept to look at the bundles afterwards.
    const BundlePtr a = list[0], b = list[2];

    // Only the list is passed, yet the cache ends up empty, so the helper releases through the
    // manager and doesn't just unload the bundles.
    Root::AssetBundlesExtensions::UnloadAssetBundlesFromList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_TRUE(world.ConsoleHas("Unloading AssetBundle: ab_a", engine::LogLevel::Info));
    EXPECT_TRUE(world.ConsoleHas("Unloading AssetBundle: ab_b", engine::LogLevel::Info));
    EXPECT_EQ(manager->CachedCount(), 0u);
}

TEST(AssetBundlesExtensions, UnloadByNameTakesTheBundleOffTheList) {
    BundleWorld world("bundles_by_name");
    world.WriteShippedBundle("ab_a");
    ROOT_AssetBundlesManager* manager = world.MakeManager();
    std::vector<BundlePtr> list{LoadBundle(world, *manager, "ab_a")};
    // A name that isn't in the list changes nothing; the miss is only logged, at Info level.
    Root::AssetBundlesExtensions::UnloadBundleByName(list, "ab_missing");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(world.ConsoleHas("Unloading ab_missing AssetBundle by name fail.", engine::LogLevel::Info));
    Root::AssetBundlesExtensions::UnloadBundleByName(list, "ab_a");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(manager->CachedCount(), 0u);
}

TEST(AssetBundlesManager, TheMapStartsADownloadOnlyForAMissingEpisodeWithASetting) {
    struct Case {
        const char* what;
        const char* episode;
        bool downloadedBefore;
        size_t batches;
    };
    const Case cases[] = {
        {"an episode not yet downloaded", "ep1", false, 1},
        {"an episode already downloaded", "ep1", true, 1},  // the batch of the earlier download only
        {"an episode without a setting", "ep9", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BundleWorld world("bundles_map");
        world.AddNonScene("ep1", "ab_ep1", "ep1_pack");
        RecordingViews views;
        EpisodeHost episodeHost(c.episode);
        ROOT_AssetBundlesManager* manager = world.MakeManager();
        if (c.downloadedBefore)
            world.Run(manager->DownloadAssetBundlesForNonScene("ep1", nullptr, nullptr, Root::DownloadVisualization::None));

        world.hub->OnMapLoaded();
        // The map's download runs as a routine, so the host needs a frame before a batch can reach
        // the delivery service. The same frame gives an unwanted download the chance to show up in
        // the cases that expect none.
        world.host.RunToEnd([]() -> engine::Routine { co_await engine::NextFrame{}; }());
        EXPECT_EQ(world.delivery->batches.size(), c.batches);
    }
}

}  // namespace
}  // namespace content_test
