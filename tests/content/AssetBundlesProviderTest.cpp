/*
 * Runs pack downloads through the manager and AndroidAssetBundlesProvider against a fake delivery
 * service whose outcome for each pack is scripted. A download asks for a batch of packs, may
 * repeat it after an error, shows a dim or a popup if asked to, and on success records the name
 * and path of each bundle. That record is kept as JSON in the world's SettingsStore, so a second
 * manager made in the same world reads it and plays the part of the next start. Scripts have to be
 * set before the download that uses them, and a changed record before the manager that reads it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BundleTestSupport.h"
#include "content/AndroidAssetBundlesProvider.h"
#include "content/ROOT_DownloadManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/delivery/NetworkReachability.h"
#include "engine/io/SettingsStore.h"

namespace content_test {
namespace {

using Root::AndroidAssetBundlesProvider;
using Root::AssetBundleData;
using Root::DownloadVisualization;
using Root::Ref;
using Outcome = testsupport::FakePackDelivery::Outcome;
using engine::PackError;

// The base id with one scene bundle in its pack and the theme id in a pack of its own; the
// packs lie under data/packs, as install-time packs do.
class Downloads : public ::testing::Test {
protected:
    // Two bundles share base_pack, while theme_pack holds one. The last argument for the theme is
    // its size in megabytes: the progress test below finds the same 3 as its target.
    explicit Downloads(const std::string& name = "provider") : world(name) {
        world.AddNonScene("ab_default_assets", "ab_default_assets", "base_pack", 40);
        world.AddScene("spawned_objects", "base_pack", {"ab_default_assets"}, 5);
        world.AddNonScene("ab_theme_assets", "ab_theme_assets", "theme_pack", 3);
        world.host.World().CreateObject("Downloads")->AddComponent<Root::ROOT_DownloadManager>();
    }
    // Needs a manager that was made with a provider. The short pause keeps repeated attempts
    // quick, so a test that expects retries calls this before it downloads. The reference points
    // to the manager's own provider.
    AndroidAssetBundlesProvider& Provider(Root::ROOT_AssetBundlesManager* manager) {
        auto* provider = dynamic_cast<AndroidAssetBundlesProvider*>(manager->Provider());
        EXPECT_TRUE(provider);
        provider->firstRetryPauseSeconds = 0.001f;
        return *provider;
    }
    // Either output pointer may be null when a test only cares about the side effects. The call
    // returns once the whole download has ended, retries and prompts included.
    void Download(Root::ROOT_AssetBundlesManager* manager, const std::string& id, DownloadVisualization shown,
                  Ref<AssetBundleData>* own = nullptr, Ref<std::vector<AssetBundleData>>* scenes = nullptr) {
        world.Run(manager->DownloadAssetBundlesForNonScene(id, own, scenes, shown));
    }
    // Reads the raw stored text, so a test can check what was really saved and not just what a
    // provider holds in memory.
    std::string Stored() { return engine::SettingsStore::Of(world.host.World()).GetString("DownloadedAssetBundlesPathsKey", ""); }

    BundleWorld world;
    RecordingViews views;
};

TEST_F(Downloads, ASuccessRecordsEveryBundleOfTheIdStoresTheRecordAndHidesTheDim) {
    auto* manager = world.MakeManager();
    Ref<AssetBundleData> own;
    Ref<std::vector<AssetBundleData>> scenes;
    Download(manager, "ab_default_assets", DownloadVisualization::LoadingDim, &own, &scenes);

    ASSERT_EQ(world.delivery->batches.size(), 1u);
    // The pack is asked for once per bundle and not once per pack, so base_pack appears twice: for
    // the id's own bundle and for its scene bundle.
    EXPECT_EQ(world.delivery->batches[0], (std::vector<std::string>{"base_pack", "base_pack"}));
    const std::string packs = (world.data.Root() / "packs" / "base_pack").string();
    EXPECT_EQ(own.Value, (AssetBundleData{"ab_default_assets", packs + "/ab_default_assets"}));
    ASSERT_EQ(scenes.Value.size(), 1u);
    // The scene was added as spawned_objects; its bundle name is that id behind the ab_scene_
    // prefix.
    EXPECT_EQ(scenes.Value[0].name, "ab_scene_spawned_objects");
    EXPECT_TRUE(manager->HasDownloadedAssetBundle("ab_default_assets"));
    EXPECT_TRUE(manager->HasDownloadedAssetsForNonScene("ab_default_assets"));
    EXPECT_FALSE(manager->HasDownloadedAssetsForNonScene("ab_theme_assets"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The paths that follow depend on the folder the test runs in. The count of 2 is the own
    // bundle plus the scene bundle.
    EXPECT_EQ(Stored().rfind("{\"Count\":2,\"paths\":[", 0), 0u) << Stored();
    EXPECT_TRUE(world.ConsoleHas("Tags base_pack, base_pack download success", engine::LogLevel::Info));
    // The dim was asked for above, so this shows that a finished download also closes it.
    EXPECT_FALSE(views.dimShown);
    EXPECT_TRUE(views.confirmations.empty());
    // The catalogue the service got names each pack's files from the shipped settings.
    ASSERT_EQ(world.delivery->catalogue["base_pack"].size(), 2u);
    EXPECT_EQ(world.delivery->catalogue["base_pack"][0].sha256, world.settings["bundleHashes"]["ab_default_assets"]["sha256"]);
}

TEST_F(Downloads, ADownloadedBundleLoadsThroughTheCacheFromItsLivePack) {
    auto* manager = world.MakeManager();
    Download(manager, "ab_default_assets", DownloadVisualization::None);
    Ref<Root::ROOT_AssetBundlesManager::LoadRequest> request;
    // The id has to be downloaded first, since the request opens the file inside the delivered
    // pack.
    world.Run(manager->GetBundleRequestForNonScene("ab_default_assets", request));
    ASSERT_TRUE(request.Value);
    world.Run([](std::shared_ptr<engine::BundleLoadRequest> r) -> engine::Routine { co_await r; }(request.Value));
    ASSERT_TRUE(request.Value->assetBundle);
    EXPECT_EQ(request.Value->assetBundle->Name(), "ab_default_assets");
    // Making the request is the one use; awaiting it adds none.
    EXPECT_EQ(manager->CachedRequest("ab_default_assets")->UsageCount(), 1);
}

TEST_F(Downloads, InternalErrorIsRetriedABoundedNumberOfTimesThenReportedAsADownloadError) {
    // Five failures use up exactly the five attempts allowed. A pack with no scripted outcome left
    // succeeds, so a sixth attempt would pass and the bundle would be recorded.
    world.delivery->script["theme_pack"].assign(5, Outcome{PackError::InternalError});
    auto* manager = world.MakeManager();
    EXPECT_EQ(Provider(manager).maxDownloadAttempts, 5);
    Download(manager, "ab_theme_assets", DownloadVisualization::DownloadPopup);

    EXPECT_EQ(world.delivery->batches.size(), 5u);
    // The player sees one message for the whole download, not one for each attempt. It holds the
    // text key with the name of the error on the line below.
    ASSERT_EQ(views.confirmations.size(), 1u);
    EXPECT_EQ(views.confirmations[0].message, "<size=30>ui_download_error_download\nInternalError</size>");
    EXPECT_FALSE(manager->HasDownloadedAssetBundle("ab_theme_assets"));
    EXPECT_FALSE(views.popupShown);
    EXPECT_TRUE(world.ConsoleHas("Error in AssetBundles request for ab_theme_assets: InternalError", engine::LogLevel::Error));
}

TEST_F(Downloads, InternalErrorBesideAnotherErrorIsRepeatedNotReported) {
    world.AddNonScene("ep1", "ab_ep1", "ep1_pack");
    world.AddScene("kitchen", "kitchen_pack", {"ep1"});
    // Each pack fails once and differently. One InternalError is enough to repeat the request, and
    // the other pack's error is then not shown either, since the second round may cure it.
    world.delivery->script["ep1_pack"] = {Outcome{PackError::InternalError}};
    world.delivery->script["kitchen_pack"] = {Outcome{PackError::NetworkError}};
    auto* manager = world.MakeManager();
    Provider(manager);
    Download(manager, "ep1", DownloadVisualization::None);

    // One failed batch and one repeated batch make 2. The second finds no scripted outcome left
    // and succeeds, so both bundles get recorded.
    EXPECT_EQ(world.delivery->batches.size(), 2u);
    EXPECT_TRUE(views.confirmations.empty());
    EXPECT_TRUE(manager->HasDownloadedAssetsForNonScene("ep1"));
    EXPECT_TRUE(world.ConsoleHas("Need to download again request key - ep1_pack", engine::LogLevel::Error));
    EXPECT_TRUE(world.ConsoleHas("Redownloading...", engine::LogLevel::Info));
}

TEST_F(Downloads, AnOtherErrorShowsItsNameUnderTheDownloadTextOrTheNoConnectionTextWhenOffLine) {
    struct Case {
        engine::Reachability reachability;
        const char* message;
    };
    const Case cases[] = {
        {engine::Reachability::ViaLocalAreaNetwork, "<size=30>ui_download_error_download\nInsufficientStorage</size>"},
        {engine::Reachability::NotReachable, "ui_download_error_noconnection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The views belong to the fixture and live through both cases, so the first message has to
        // go before the second is counted.
        views.confirmations.clear();
        auto reachability = std::make_shared<engine::ManualNetworkReachability>(c.reachability);
        // This has to be in place before the download fails, because reachability decides the
        // text. Passing null after the download takes the case's object away again.
        engine::NetworkReachability::SetCurrent(world.host.World(), reachability);
        Outcome full{PackError::InsufficientStorage};
        full.detail = "no room for ab_theme_assets";
        // A single outcome is enough here: this error isn't retried. If it were, the next attempt
        // would succeed and the bundle would count as downloaded.
        world.delivery->script["theme_pack"] = {full};
        auto* manager = world.MakeManager();
        Download(manager, "ab_theme_assets", DownloadVisualization::DownloadPopup);
        engine::NetworkReachability::SetCurrent(world.host.World(), nullptr);
        // The service's reason reaches the log, not the player.
        EXPECT_TRUE(world.ConsoleHas("Pack theme_pack: no room for ab_theme_assets", engine::LogLevel::Warning));

        ASSERT_EQ(views.confirmations.size(), 1u);
        EXPECT_EQ(views.confirmations[0].title, "ui_download_error_header");
        EXPECT_EQ(views.confirmations[0].confirm, "ui_ok");
        // When the network can't be reached, its text replaces the whole message, so the error
        // name isn't shown.
        EXPECT_EQ(views.confirmations[0].message, c.message);
        EXPECT_FALSE(manager->HasDownloadedAssetBundle("ab_theme_assets"));
        EXPECT_FALSE(views.popupShown);
    }
}

TEST_F(Downloads, ADeclinedOrFailedCellularPromptCancelsTheDownload) {
    struct Case {
        engine::CellularConfirmationResult answer;
        PackError error;
    };
    // In the first case the player says no; in the second the prompt itself fails. Both end as a
    // cancel, and the InternalError of the prompt doesn't start the retries that the same error
    // from a pack does.
    for (const Case& c : {Case{engine::CellularConfirmationResult::Denied, PackError::NoError},
                          Case{engine::CellularConfirmationResult::Unknown, PackError::InternalError}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The second field makes the pack wait for the player's consent to use cellular data.
        world.delivery->script["theme_pack"] = {Outcome{PackError::NoError, true}};
        world.delivery->answer = c.answer;
        world.delivery->answerError = c.error;
        // The delivery service is shared by both cases, so its counter starts again from zero.
        world.delivery->confirmationsShown = 0;
        auto* manager = world.MakeManager();
        Download(manager, "ab_theme_assets", DownloadVisualization::DownloadPopup);

        EXPECT_EQ(world.delivery->confirmationsShown, 1);
        EXPECT_FALSE(manager->HasDownloadedAssetBundle("ab_theme_assets"));
        EXPECT_FALSE(views.popupShown) << "cancel closes the popup";
        EXPECT_TRUE(views.confirmations.empty()) << "a cancel is no download error";
        EXPECT_TRUE(world.ConsoleHas("Download of ab_theme_assets cancelled", engine::LogLevel::Warning));
    }
}

TEST_F(Downloads, AnAcceptedCellularPromptLetsTheDownloadFinish) {
    // No answer is set, so the fake's default applies, which is to accept. The pack then goes on
    // to finish in the same download.
    world.delivery->script["theme_pack"] = {Outcome{PackError::NoError, true}};
    auto* manager = world.MakeManager();
    Download(manager, "ab_theme_assets", DownloadVisualization::LoadingDim);
    EXPECT_EQ(world.delivery->confirmationsShown, 1);
    EXPECT_TRUE(manager->HasDownloadedAssetBundle("ab_theme_assets"));
}

TEST_F(Downloads, ASecondDownloadOfTheSameIdFindsEveryPackLive) {
    auto* manager = world.MakeManager();
    Download(manager, "ab_theme_assets", DownloadVisualization::None);
    Download(manager, "ab_theme_assets", DownloadVisualization::None);
    // The second call ends before it reaches the service, so only the first batch is there. The
    // early end is logged as an error although the bundles are available.
    EXPECT_EQ(world.delivery->batches.size(), 1u);
    EXPECT_TRUE(world.ConsoleHas("All packs for ab_theme_assets are marked as downloaded. Exiting download.",
                                 engine::LogLevel::Error));
}

TEST_F(Downloads, AnIdWithoutASettingDownloadsNothingAndShowsNothing) {
    auto* manager = world.MakeManager();
    // The marker value shows that the early exit leaves the caller's output as it was; an empty
    // Ref couldn't tell untouched from cleared.
    Ref<AssetBundleData> own{AssetBundleData{"kept", "kept"}};
    Download(manager, "ep9", DownloadVisualization::DownloadPopup, &own);
    EXPECT_TRUE(world.delivery->batches.empty());
    EXPECT_FALSE(views.popupShown);
    EXPECT_EQ(own.Value.name, "kept");
    EXPECT_TRUE(world.ConsoleHas("Bundle settings with ID: ep9 not found in AssetBundlesSettings. Exiting download.",
                                 engine::LogLevel::Error));
}

TEST_F(Downloads, TheRecordIsReadBackAtTheNextStartSoNothingIsDownloadedAgain) {
    auto* first = world.MakeManager();
    Download(first, "ab_default_assets", DownloadVisualization::None);
    Download(first, "ab_theme_assets", DownloadVisualization::None);
    // This is a copy, so it can't change along with the first provider. The 3 entries are the
    // default bundle, its scene bundle and the theme bundle.
    const auto recorded = first->Provider()->downloadedAssetPaths.paths;
    ASSERT_EQ(recorded.size(), 3u);

    // The first manager saved its record after its downloads, and the second reads it while it is
    // being made, so the entries must match without any new request.
    auto* second = world.MakeManager();
    EXPECT_EQ(second->Provider()->downloadedAssetPaths.paths, recorded);
    EXPECT_TRUE(second->HasDownloadedAssetsForNonScene("ab_default_assets"));
    EXPECT_TRUE(second->HasDownloadedAssetsForNonScene("ab_theme_assets"));
    Ref<Root::ROOT_AssetBundlesManager::LoadRequest> request;
    world.Run(second->GetBundleRequestForNonScene("ab_theme_assets", request));
    EXPECT_TRUE(request.Value);
    // Asked by name, a downloaded bundle opens from where the record says it lies.
    Ref<std::shared_ptr<engine::AssetBundle>> byName;
    world.Run(second->RequestAssetBundle("ab_default_assets", byName));
    ASSERT_TRUE(byName.Value);
    EXPECT_EQ(byName.Value->File(), world.data.Root() / "packs" / "base_pack" / "ab_default_assets");
    // Both batches come from the first manager's two downloads.
    EXPECT_EQ(world.delivery->batches.size(), 2u) << "the second start asks for no pack";
}

TEST(AssetBundlesProvider, ARecordedEntryThatCannotBeTrustedIsDroppedAtTheNextStart) {
    struct Case {
        const char* what;
        // Receives the world and the entry just recorded, and damages the file or the stored
        // record before the second manager is made.
        std::function<void(BundleWorld&, const AssetBundleData&)> spoil;
    };
    const Case cases[] = {
        {"its file is gone", [](BundleWorld&, const AssetBundleData& e) { std::filesystem::remove(e.path); }},
        {"its file was changed",
         [](BundleWorld&, const AssetBundleData& e) {
             std::fstream f(e.path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(45);
             f.put('#');
         }},
        {"its path lies outside the save and data folders",
         [](BundleWorld& w, const AssetBundleData& e) {
             // The copy keeps the right bytes and the right name, so only its place can be the
             // reason for dropping it.
             const std::filesystem::path outside = w.data.Root().parent_path() / "outside_ab_theme_assets";
             std::filesystem::copy_file(e.path, outside, std::filesystem::copy_options::overwrite_existing);
             // The stored text is replaced directly, because the next manager reads its record
             // from there.
             Root::SavedAssetPaths record;
             record.AddPath(outside.string(), e.name);
             engine::SettingsStore::Of(w.host.World()).SetString("DownloadedAssetBundlesPathsKey", record.ToJson());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BundleWorld fresh("provider_spoiled");
        RecordingViews views;
        fresh.AddNonScene("ab_theme_assets", "ab_theme_assets", "theme_pack");
        auto* first = fresh.MakeManager();
        fresh.Run(first->DownloadAssetBundlesForNonScene("ab_theme_assets", nullptr, nullptr, DownloadVisualization::None));
        ASSERT_EQ(first->Provider()->downloadedAssetPaths.Count(), 1u);
        // The order matters: the record must already be saved, and the damage must be done before
        // the second manager checks the entries at its start.
        c.spoil(fresh, first->Provider()->downloadedAssetPaths[0]);

        auto* second = fresh.MakeManager();
        EXPECT_FALSE(second->HasDownloadedAssetBundle("ab_theme_assets"));
        EXPECT_TRUE(fresh.ConsoleHas("Dropping ab_theme_assets from the record", engine::LogLevel::Warning));
        // The cleaned record is written back at once and not just kept in memory, so the dropped
        // entry doesn't come back at a later start.
        EXPECT_EQ(engine::SettingsStore::Of(fresh.host.World()).GetString("DownloadedAssetBundlesPathsKey", ""),
                  "{\"Count\":0,\"paths\":[]}");
        // The third case leaves a file beside the world's folder. The form with an error code
        // doesn't throw, which matters for the other two cases, where that file was never made.
        std::error_code ec;
        std::filesystem::remove(fresh.data.Root().parent_path() / "outside_ab_theme_assets", ec);
    }
}

TEST_F(Downloads, TheCountOnlyFormOfOlderRunsGivesAnEmptyRecord) {
    // The stored count has no paths beside it. The record's count comes from the entries it really
    // holds, so it is 0 and not 3, and the old text does no harm.
    engine::SettingsStore::Of(world.host.World()).SetString("DownloadedAssetBundlesPathsKey", "{\"Count\":3}");
    auto* manager = world.MakeManager();
    EXPECT_EQ(manager->Provider()->downloadedAssetPaths.Count(), 0u);
    EXPECT_FALSE(manager->HasDownloadedAssetBundle("ab_default_assets"));
}

TEST_F(Downloads, TheDimShowsTheProgressInMegabytes) {
    // The third field keeps the pack from finishing, so the progress can be looked at in the
    // middle of a download.
    world.delivery->script["theme_pack"] = {Outcome{PackError::NoError, false, true}};
    auto* manager = world.MakeManager();
    AndroidAssetBundlesProvider& provider = Provider(manager);
    Ref<bool> declined{false};
    auto batch = provider.PrepareDownloadAndVisualization({"theme_pack"}, DownloadVisualization::LoadingDim, "ab_theme_assets");
    EXPECT_TRUE(views.dimShown);
    EXPECT_FLOAT_EQ(provider.targetDownloadProgress, 3);
    // Half of the 3 megabytes gives the 1.5 in the message expected at the end.
    batch->Requests()[0].second->SetProgress(0.5f);
    // The run is cut off after 3 frames, since this batch would never end by itself; -1 says that
    // the routine was still waiting.
    int frames = world.host.RunToEnd(provider.LoadAssetPackBatch(batch, DownloadVisualization::LoadingDim, &declined), 3);
    EXPECT_EQ(frames, -1) << "the batch is not done";
    ASSERT_FALSE(views.dimMessages.empty());
    EXPECT_EQ(views.dimMessages.back(), "Downloading assets... 1.5 / 3MB");
}

}  // namespace
}  // namespace content_test
