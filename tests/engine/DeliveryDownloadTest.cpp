#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/core/World.h"
#include "engine/delivery/DesktopPackDelivery.h"
#include "engine/io/FileRequest.h"
#include "support/BundleFileWriter.h"
#include "support/HttpTestServer.h"
#include "support/LoopbackServer.h"
#include "support/PackSource.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::FilesUnder;
using testsupport::HttpTestServer;
using testsupport::ReadFile;
using testsupport::WaitDone;
using Fault = HttpTestServer::Fault;

// A content server holding two packs, an empty save folder and a service pointed at both.
class DeliveryDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        source_.root = served_.Path();
        source_.Add("ab_default_assets", "ab_default_assets", testsupport::RandomBytes(300 * 1024, 1));
        source_.Add("ab_theme_assets", "ab_theme_assets", testsupport::RandomBytes(120 * 1024, 2));
        source_.Add("ab_theme_assets", "ab_theme_extra", testsupport::RandomBytes(40 * 1024, 3));
    }

    std::shared_ptr<DesktopPackDelivery> Service(double timeoutSeconds = 20, std::shared_ptr<CellularDataPolicy> cellular = nullptr,
                                                 DesktopPackDelivery::Options options = {}) {
        options.contentUrl = server_.BaseUrl() + "/";
        options.dataFolder = data_.Path();
        options.saveFolder = save_.Path();
        options.fileTimeoutSeconds = timeoutSeconds;
        options.cellular = std::move(cellular);
        std::string error;
        auto service = DesktopPackDelivery::Create(options, error);
        EXPECT_TRUE(service) << error;
        if (service) {
            EXPECT_TRUE(service->SetCatalogue(source_.catalogue).empty());
        }
        return service;
    }

    fs::path Saved(const std::string& pack, const std::string& file) const { return save_.Path() / "packs" / pack / file; }

    testsupport::TempFolder served_{"delivery-served"};
    testsupport::TempFolder save_{"delivery-save"};
    testsupport::TempFolder data_{"delivery-data"};
    testsupport::PackSource source_;
    HttpTestServer server_{served_.Path()};
};

TEST_F(DeliveryDownloadTest, DownloadsEveryFileIntoTheSaveFolderAndReportsWhereItIs) {
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_default_assets", "ab_theme_assets", "ab_default_assets"});
    ASSERT_TRUE(WaitDone(*batch));

    ASSERT_EQ(batch->Requests().size(), 2u) << "a pack named twice is fetched once";
    EXPECT_EQ(batch->Requests()[0].first, "ab_default_assets");
    EXPECT_EQ(batch->Requests()[1].first, "ab_theme_assets");
    for (const auto& [pack, request] : batch->Requests()) {
        EXPECT_EQ(request->Status(), PackStatus::Completed) << pack << ": " << PackErrorName(request->Error());
        EXPECT_EQ(request->Error(), PackError::NoError) << pack;
        EXPECT_EQ(request->DownloadProgress(), 1.0f) << pack;
        for (const PackFile& file : source_.catalogue[pack]) {
            EXPECT_EQ(request->GetBundleLocation(file.name), Saved(pack, file.name));
            EXPECT_TRUE(ReadFile(Saved(pack, file.name)) == ReadFile(served_.Path() / pack / file.name)) << file.name;
            EXPECT_EQ(server_.RequestCount("/" + pack + "/" + file.name), 1) << file.name;
        }
    }
    EXPECT_EQ(batch->Request("ab_theme_assets")->GetBundleLocation("ab_default_assets"), std::nullopt)
        << "a pack knows only its own files";
    EXPECT_EQ(batch->Request("no_such_pack"), nullptr);
    EXPECT_EQ(FilesUnder(save_.Path()),
              (std::vector<std::string>{"packs/ab_default_assets/ab_default_assets", "packs/ab_theme_assets/ab_theme_assets",
                                        "packs/ab_theme_assets/ab_theme_extra"}));
    EXPECT_EQ(batch->Progress(), 1.0f);
}

// Headless runs take the same frames every run: with synchronous file reads a batch is
// done when it is handed out.
TEST_F(DeliveryDownloadTest, WhileFileReadsAreSynchronousABatchIsDoneWhenReturned) {
    World world;  // headless, reading inline
    FileRequest::SetSynchronous(world, true);
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_theme_assets", "ab_default_assets"});
    ASSERT_TRUE(batch->IsDone());
    for (const auto& [pack, request] : batch->Requests()) EXPECT_EQ(request->Status(), PackStatus::Completed) << pack;
    EXPECT_EQ(server_.RequestCountUnder("/ab_"), 3);
}

// --background-downloads: a headless run's batch goes to the worker all the same, so a slow
// download is still under way when the batch is handed out.
TEST_F(DeliveryDownloadTest, WithoutInlineDownloadsABatchRunsOnTheWorkerWhileReadsAreSynchronous) {
    World world;
    FileRequest::SetSynchronous(world, true);
    server_.SetFault("/ab_theme_assets/ab_theme_assets", Fault::Throttle, 8 * 1024, 0.02);
    DesktopPackDelivery::Options options;
    options.inlineWhileSynchronous = false;
    auto service = Service(20, nullptr, options);
    auto batch = service->RetrieveBatch({"ab_theme_assets"});
    EXPECT_FALSE(batch->IsDone()) << "120 KB in 8 KB pieces, 20 ms apart, take about 300 ms";
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(batch->Request("ab_theme_assets")->Status(), PackStatus::Completed);
}

// A downloaded bundle opens from where the pack put it; a bundle the pack lacks, or one of a
// pack that failed, gives a load that fails with its reason, never a crash.
TEST_F(DeliveryDownloadTest, ACompletedPackOpensItsBundlesFromTheSaveFolder) {
    engine::World world;  // the bundles open in it
    testsupport::BundleFileWriter writer;
    writer.name = "ab_delivered";
    writer.Add("data/note.json", "data", R"({"delivered": true})");
    const fs::path built = served_.Path() / "built";
    writer.Write(built);
    source_.Add("delivered_pack", "ab_delivered", ReadFile(built));
    server_.SetFault("/ab_theme_assets/ab_theme_assets", Fault::NotFound);

    auto service = Service();
    auto batch = service->RetrieveBatch({"delivered_pack", "ab_theme_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    auto pack = batch->Request("delivered_pack");
    ASSERT_EQ(pack->Status(), PackStatus::Completed);

    auto load = pack->LoadBundleAsync("ab_delivered");
    ASSERT_TRUE(WaitDone(*load));
    ASSERT_NE(load->assetBundle, nullptr) << load->error;
    EXPECT_EQ(load->assetBundle->Name(), "ab_delivered");
    EXPECT_EQ(load->assetBundle->File(), Saved("delivered_pack", "ab_delivered"));
    EXPECT_NE(load->assetBundle->FindAsset("note"), nullptr);
    load->assetBundle->Unload(true);

    for (const auto& [request, bundle] : {std::pair{pack, std::string("ab_not_in_pack")},
                                          std::pair{batch->Request("ab_theme_assets"), std::string("ab_theme_assets")}}) {
        SCOPED_TRACE(bundle);
        auto missing = request->LoadBundleAsync(bundle);
        ASSERT_TRUE(WaitDone(*missing));
        EXPECT_EQ(missing->assetBundle, nullptr);
        EXPECT_NE(missing->error.find(bundle), std::string::npos) << missing->error;
    }
}

// Any static file server with the same layout is a content server: python's own serves the
// packs, names that need escaping in a URL included.
TEST_F(DeliveryDownloadTest, PythonsHttpServerServesThePacks) {
    source_.Add("ab_theme_assets", "ab theme+extra #2", testsupport::RandomBytes(9000, 4));
    const std::string port = std::to_string(testsupport::ClosedPort());
    const std::string folder = served_.Path().string();
    std::vector<std::string> args = {"python3", "-m", "http.server", port, "--bind", "127.0.0.1", "--directory", folder};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawnp(&pid, "python3", &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    struct Stop {
        pid_t pid;
        ~Stop() {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    } stop{pid};
    const std::string url = "http://127.0.0.1:" + port;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        auto probe = WebRequest::Get(url + "/", 1);
        while (!probe->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return probe->ResponseCode() == 200;
    })) << "python3 -m http.server did not start";

    World world;  // whose data folder holds the install-time packs
    DesktopPackDelivery::Options options;
    options.contentUrl = url;
    options.saveFolder = save_.Path();
    std::string error;
    auto service = DesktopPackDelivery::Create(options, error);
    ASSERT_TRUE(service) << error;
    ASSERT_TRUE(service->SetCatalogue(source_.catalogue).empty());
    auto batch = service->RetrieveBatch({"ab_default_assets", "ab_theme_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    for (const auto& [pack, request] : batch->Requests()) {
        EXPECT_EQ(request->Status(), PackStatus::Completed) << pack << ": " << request->Detail();
    }
    EXPECT_TRUE(ReadFile(Saved("ab_theme_assets", "ab theme+extra #2")) ==
                ReadFile(served_.Path() / "ab_theme_assets" / "ab theme+extra #2"));
}

struct FaultCase {
    const char* name;
    Fault fault;
    size_t bytes;
    double seconds;
    PackError error;
};

// Whatever goes wrong with the second file of a pack, the pack fails with its own error, the
// file that had already arrived is kept for the next try, and no partial or refused file stays.
TEST_F(DeliveryDownloadTest, AFailedFileFailsItsPackAndLeavesNothingBehind) {
    const FaultCase cases[] = {
        {"not found", Fault::NotFound, 0, 0, PackError::PackUnavailable},
        {"server error", Fault::ServerError, 0, 0, PackError::InternalError},
        {"connection cut mid-body", Fault::CutAfter, 10 * 1024, 0, PackError::NetworkError},
        {"connection cut before the body", Fault::CutAfter, 0, 0, PackError::NetworkError},
        {"tampered bytes", Fault::Tamper, 0, 0, PackError::IntegrityError},
        {"too slow", Fault::Delay, 0, 3.0, PackError::NetworkError},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(save_.Path() / "packs");
        server_.ClearFaults();
        server_.SetFault("/ab_theme_assets/ab_theme_extra", c.fault, c.bytes, c.seconds);
        auto service = Service(/*timeoutSeconds=*/0.5);
        auto batch = service->RetrieveBatch({"ab_theme_assets", "ab_default_assets"});
        ASSERT_TRUE(WaitDone(*batch));

        auto theme = batch->Request("ab_theme_assets");
        EXPECT_EQ(theme->Status(), PackStatus::Failed);
        EXPECT_EQ(theme->Error(), c.error) << PackErrorName(theme->Error());
        EXPECT_NE(theme->Detail().find("/ab_theme_assets/ab_theme_extra"), std::string::npos) << theme->Detail();
        EXPECT_EQ(theme->GetBundleLocation("ab_theme_assets"), std::nullopt);
        EXPECT_EQ(batch->Request("ab_default_assets")->Status(), PackStatus::Completed) << "one failed pack stops no other";
        EXPECT_EQ(FilesUnder(save_.Path()),
                  (std::vector<std::string>{"packs/ab_default_assets/ab_default_assets", "packs/ab_theme_assets/ab_theme_assets"}));
    }
}

// A slow server's file is reported as it arrives, so a progress bar fed by the batch grows
// step by step and never moves back before the pack is complete.
TEST_F(DeliveryDownloadTest, ASlowServersPackReportsItsProgressGrowingUntilItIsComplete) {
    server_.SetFault("/ab_default_assets/ab_default_assets", Fault::Throttle, 32 * 1024, 0.03);
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_default_assets"});
    std::vector<float> seen;
    for (int i = 0; i < 4000 && !batch->IsDone(); ++i) {
        const float progress = batch->Progress();
        if (seen.empty() || progress != seen.back()) seen.push_back(progress);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(batch->Request("ab_default_assets")->Status(), PackStatus::Completed);
    EXPECT_EQ(batch->Progress(), 1.0f);
    const auto between = std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; });
    EXPECT_GE(between, 3) << "the 300 KB came in ten pieces, 30 ms apart";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(ReadFile(Saved("ab_default_assets", "ab_default_assets")) ==
                ReadFile(served_.Path() / "ab_default_assets" / "ab_default_assets"));
}

// A body that stops halfway ends when nothing has come for the stall time, not when the file's
// (here endless) timeout runs out; the server would hold it for a minute.
TEST_F(DeliveryDownloadTest, ABodyThatStallsHalfwayEndsAfterTheStallTime) {
    server_.SetFault("/ab_theme_assets/ab_theme_extra", Fault::StallAfter, 10 * 1024, 60);
    DesktopPackDelivery::Options options;
    options.stallSeconds = 1;
    options.batchBudgetSeconds = 0;
    auto service = Service(/*timeoutSeconds=*/0, nullptr, options);
    auto batch = service->RetrieveBatch({"ab_theme_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    auto theme = batch->Request("ab_theme_assets");
    EXPECT_EQ(theme->Error(), PackError::NetworkError) << PackErrorName(theme->Error());
    EXPECT_NE(theme->Detail().find("too slow"), std::string::npos) << theme->Detail();
    EXPECT_EQ(FilesUnder(save_.Path()), (std::vector<std::string>{"packs/ab_theme_assets/ab_theme_assets"}));
}

// The batch's budget bounds its transfers together: with no file timeout and a server that
// holds the answer for half a minute, the batch fails once its second is spent.
TEST_F(DeliveryDownloadTest, ABatchFailsWhenItsBudgetIsSpentWhateverItsFilesTimeouts) {
    server_.SetFault("/ab_default_assets/ab_default_assets", Fault::Delay, 0, 30);
    DesktopPackDelivery::Options options;
    options.batchBudgetSeconds = 1;
    auto service = Service(/*timeoutSeconds=*/0, nullptr, options);
    auto batch = service->RetrieveBatch({"ab_default_assets", "ab_theme_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(batch->Request("ab_default_assets")->Error(), PackError::NetworkError);
    // The budget is the batch's: the next pack finds it spent and asks the server nothing.
    EXPECT_EQ(batch->Request("ab_theme_assets")->Error(), PackError::NetworkError);
    EXPECT_NE(batch->Request("ab_theme_assets")->Detail().find("took more than its 1 seconds"), std::string::npos)
        << batch->Request("ab_theme_assets")->Detail();
    EXPECT_EQ(server_.RequestCountUnder("/ab_theme_assets/"), 0);
    EXPECT_TRUE(FilesUnder(save_.Path()).empty());
}

// A pack folder that is a link leads outside the save folder: the pack is refused before any
// byte is fetched, and nothing is read, removed or written where the link points.
TEST_F(DeliveryDownloadTest, APackFolderThatIsALinkIsRefusedBeforeTheFirstByte) {
    testsupport::TempFolder elsewhere("delivery-elsewhere");
    std::ofstream(elsewhere.Path() / "ab_theme_extra") << "kept";
    fs::create_directories(save_.Path() / "packs");
    fs::create_directory_symlink(elsewhere.Path(), save_.Path() / "packs" / "ab_theme_assets");
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_theme_assets", "ab_default_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    auto theme = batch->Request("ab_theme_assets");
    EXPECT_EQ(theme->Error(), PackError::InternalError) << PackErrorName(theme->Error());
    EXPECT_NE(theme->Detail().find("not a folder of the save folder"), std::string::npos) << theme->Detail();
    EXPECT_EQ(server_.RequestCountUnder("/ab_theme_assets/"), 0);
    EXPECT_EQ(FilesUnder(elsewhere.Path()), (std::vector<std::string>{"ab_theme_extra"}));
    EXPECT_EQ(batch->Request("ab_default_assets")->Status(), PackStatus::Completed);
}

// A server answering with more than the catalogue's bytes is cut off one byte over.
TEST_F(DeliveryDownloadTest, AFileLargerThanItsCatalogueEntryIsRefused) {
    testsupport::WriteFile(served_.Path() / "ab_default_assets" / "ab_default_assets", testsupport::RandomBytes(2 << 20, 9));
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_default_assets"});
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(batch->Requests()[0].second->Error(), PackError::IntegrityError);
    EXPECT_TRUE(FilesUnder(save_.Path()).empty());
}

// The next start finds the pack in the save folder and asks the server nothing; a file that
// was damaged on disk is fetched again, and only that file.
TEST_F(DeliveryDownloadTest, APackAlreadyDownloadedIsServedFromTheSaveFolder) {
    {
        auto first = Service();
        auto batch = first->RetrieveBatch({"ab_default_assets", "ab_theme_assets"});
        ASSERT_TRUE(WaitDone(*batch));
    }
    const int afterFirst = static_cast<int>(server_.RequestedPaths().size());
    ASSERT_EQ(afterFirst, 3);

    auto second = Service();
    auto again = second->RetrieveBatch({"ab_default_assets", "ab_theme_assets"});
    ASSERT_TRUE(WaitDone(*again));
    for (const auto& [pack, request] : again->Requests()) EXPECT_EQ(request->Status(), PackStatus::Completed) << pack;
    EXPECT_EQ(again->Request("ab_theme_assets")->GetBundleLocation("ab_theme_extra"), Saved("ab_theme_assets", "ab_theme_extra"));
    EXPECT_EQ(static_cast<int>(server_.RequestedPaths().size()), afterFirst) << "no request for a pack on disk";

    std::string damaged = ReadFile(Saved("ab_theme_assets", "ab_theme_extra"));
    damaged[0] = static_cast<char>(damaged[0] ^ 1);
    testsupport::WriteFile(Saved("ab_theme_assets", "ab_theme_extra"), damaged);
    auto repaired = second->RetrieveBatch({"ab_theme_assets", "ab_default_assets"});
    ASSERT_TRUE(WaitDone(*repaired));
    EXPECT_EQ(repaired->Request("ab_theme_assets")->Status(), PackStatus::Completed);
    EXPECT_EQ(server_.RequestCount("/ab_theme_assets/ab_theme_extra"), 2);
    EXPECT_EQ(static_cast<int>(server_.RequestedPaths().size()), afterFirst + 1);
    EXPECT_TRUE(ReadFile(Saved("ab_theme_assets", "ab_theme_extra")) == ReadFile(served_.Path() / "ab_theme_assets" / "ab_theme_extra"));
}

// Progress is bytes in place against the catalogue's bytes: while the second file's answer is
// held back, it reads exactly the first file's share, and it never moves back.
TEST_F(DeliveryDownloadTest, ProgressCountsRealBytesAndNeverMovesBack) {
    server_.SetFault("/ab_theme_assets/ab_theme_extra", Fault::Delay, 0, 0.6);
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_theme_assets"});
    auto request = batch->Requests()[0].second;
    const float firstShare = 120.0f / 160.0f;

    std::vector<float> seen;
    while (!batch->IsDone()) {
        seen.push_back(request->DownloadProgress());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    seen.push_back(request->DownloadProgress());
    ASSERT_EQ(request->Status(), PackStatus::Completed);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    const auto held = std::count_if(seen.begin(), seen.end(), [&](float p) { return std::abs(p - firstShare) < 1e-6f; });
    EXPECT_GT(held, 20) << "the first file's share was shown while the second was held back";
    EXPECT_FALSE(std::any_of(seen.begin(), seen.end(), [&](float p) { return p > firstShare + 1e-6f && p < 1.0f; }))
        << "nothing of the held-back file had arrived";
}

// Cancelling stops a transfer in flight (its server answer never comes) and leaves no file;
// destroying the service cancels what it still runs.
TEST_F(DeliveryDownloadTest, CancellingStopsTheTransferAndLeavesNoFile) {
    server_.SetFault("/ab_default_assets/ab_default_assets", Fault::Delay, 0, 30);
    auto service = Service();
    auto batch = service->RetrieveBatch({"ab_default_assets", "ab_theme_assets"});
    auto request = batch->Request("ab_default_assets");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return server_.RequestCount("/ab_default_assets/ab_default_assets") == 1; }));
    batch->Request("ab_theme_assets")->Cancel();
    request->Cancel();
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(request->Error(), PackError::Cancelled);
    EXPECT_EQ(batch->Request("ab_theme_assets")->Error(), PackError::Cancelled);
    EXPECT_EQ(server_.RequestCountUnder("/ab_theme_assets/"), 0) << "a pack cancelled before its turn is never fetched";
    EXPECT_TRUE(FilesUnder(save_.Path()).empty());

    auto late = service->RetrieveBatch({"ab_default_assets"});
    ASSERT_TRUE(testsupport::WaitUntil([&] { return server_.RequestCount("/ab_default_assets/ab_default_assets") == 2; }));
    service.reset();
    EXPECT_TRUE(late->IsDone());
    EXPECT_EQ(late->Requests()[0].second->Error(), PackError::Cancelled);
    EXPECT_TRUE(FilesUnder(save_.Path()).empty());
}

}  // namespace
}  // namespace engine
