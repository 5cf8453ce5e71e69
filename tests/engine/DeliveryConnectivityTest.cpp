#include <gtest/gtest.h>

#include "engine/delivery/DesktopNetworkReachability.h"
#include "engine/core/World.h"
#include "engine/delivery/DesktopPackDelivery.h"
#include "engine/io/FileRequest.h"
#include "support/HttpTestServer.h"
#include "support/LoopbackServer.h"
#include "support/PackSource.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::WaitDone;
using testsupport::WaitUntil;

// The desktop is on line while the content server answers, whatever it answers; it has no
// carrier data; without an address it is always on line.
TEST(DeliveryReachabilityTest, DesktopIsOnLineWhileTheContentServerAnswers) {
    testsupport::TempFolder served("delivery-served");
    auto server = std::make_unique<testsupport::HttpTestServer>(served.Path());
    const std::string url = server->BaseUrl() + "/packs";  // "/packs/" is not there: a 404 is an answer too
    DesktopNetworkReachability reachability(url, /*intervalSeconds=*/0.05, /*probeTimeoutSeconds=*/1.0);
    ASSERT_TRUE(WaitUntil([&] { return reachability.ProbesFinished() >= 1; }));
    EXPECT_EQ(reachability.Reachability(), Reachability::ViaLocalAreaNetwork);
    EXPECT_GE(server->RequestCount("/packs/"), 1);

    server.reset();  // the server goes away: the next probes find nobody
    const int before = reachability.ProbesFinished();
    ASSERT_TRUE(WaitUntil([&] { return reachability.ProbesFinished() >= before + 2; }));
    EXPECT_EQ(reachability.Reachability(), Reachability::NotReachable);

    DesktopNetworkReachability noAddress("");
    EXPECT_EQ(noAddress.Reachability(), Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(noAddress.ProbesFinished(), 0) << "nothing to probe";
    DesktopNetworkReachability closed("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()), 0.05, 1.0);
    ASSERT_TRUE(WaitUntil([&] { return closed.ProbesFinished() >= 1; }));
    EXPECT_EQ(closed.Reachability(), Reachability::NotReachable);
}

TEST(DeliveryReachabilityTest, AWorldsReachabilityIsItsOwnAndGoesWithIt) {
    World world;
    World other;
    auto manual = std::make_shared<ManualNetworkReachability>(Reachability::NotReachable);
    NetworkReachability::SetCurrent(world, manual);
    EXPECT_EQ(NetworkReachability::Current(world)->Reachability(), Reachability::NotReachable);
    EXPECT_EQ(NetworkReachability::Current(other)->Reachability(), Reachability::ViaLocalAreaNetwork);
    manual->Set(Reachability::ViaCarrierData);
    EXPECT_EQ(NetworkReachability::Current(world)->Reachability(), Reachability::ViaCarrierData);
    NetworkReachability::SetCurrent(world, nullptr);
    EXPECT_EQ(NetworkReachability::Current(world)->Reachability(), Reachability::ViaLocalAreaNetwork);
    {
        World brief;
        NetworkReachability::SetCurrent(brief, manual);
    }
    EXPECT_EQ(manual.use_count(), 1) << "a world lets its reachability go with it";
}

class DeliveryCellularTest : public testing::Test {
protected:
    void SetUp() override {
        source_.root = served_.Path();
        source_.Add("ab_default_assets", "ab_default_assets", testsupport::RandomBytes(20000, 1));
    }
    std::shared_ptr<DesktopPackDelivery> Service() {
        DesktopPackDelivery::Options options;
        options.contentUrl = server_.BaseUrl();
        options.saveFolder = save_.Path();
        options.cellular = policy_;
        std::string error;
        auto service = DesktopPackDelivery::Create(options, error);
        service->SetCatalogue(source_.catalogue);
        return service;
    }

    World world_;  // whose data folder holds the install-time packs
    testsupport::TempFolder served_{"delivery-served"};
    testsupport::TempFolder save_{"delivery-save"};
    testsupport::PackSource source_;
    testsupport::HttpTestServer server_{served_.Path()};
    std::shared_ptr<ManualCellularDataPolicy> policy_ = std::make_shared<ManualCellularDataPolicy>();
};

// On carrier data a pack waits for Wi-Fi and fetches nothing; accepting the prompt lets it go
// on over carrier data; a denied or failed prompt leaves it waiting; Wi-Fi ends the wait.
TEST_F(DeliveryCellularTest, OnCarrierDataAPackWaitsUntilAcceptedOrOnWifi) {
    struct Case {
        const char* name;
        CellularConfirmationResult answer;
        PackError answerError;
        CellularConfirmationResult result;  // what the prompt ends with
        bool proceeds;                       // the pack downloads after the prompt alone
    };
    const Case cases[] = {
        {"accepted", CellularConfirmationResult::Accepted, PackError::NoError, CellularConfirmationResult::Accepted, true},
        {"denied", CellularConfirmationResult::Denied, PackError::NoError, CellularConfirmationResult::Denied, false},
        {"prompt failed", CellularConfirmationResult::Accepted, PackError::InternalError, CellularConfirmationResult::Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(save_.Path() / "packs");
        policy_->SetOnCellular(true);
        policy_->SetAnswer(c.answer, c.answerError);
        const int requestsBefore = server_.RequestCountUnder("/ab_default_assets/");
        auto service = Service();
        auto batch = service->RetrieveBatch({"ab_default_assets"});
        auto request = batch->Requests()[0].second;
        ASSERT_TRUE(WaitUntil([&] { return request->Status() == PackStatus::WaitingForWifi; }));

        auto prompt = service->ShowCellularDataConfirmation();
        ASSERT_TRUE(WaitDone(*prompt));
        EXPECT_EQ(prompt->Result(), c.result);
        EXPECT_EQ(prompt->Error(), c.answerError);
        if (c.proceeds) {
            ASSERT_TRUE(WaitDone(*batch));
            EXPECT_EQ(request->Status(), PackStatus::Completed);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(request->Status(), PackStatus::WaitingForWifi);
            EXPECT_EQ(server_.RequestCountUnder("/ab_default_assets/"), requestsBefore);
            policy_->SetOnCellular(false);  // Wi-Fi is back
            ASSERT_TRUE(WaitDone(*batch));
            EXPECT_EQ(request->Status(), PackStatus::Completed);
        }
        EXPECT_EQ(server_.RequestCountUnder("/ab_default_assets/"), requestsBefore + 1);
    }
    EXPECT_EQ(policy_->ConfirmationsShown(), 3);
}

// A prompt left open is answered by the test; a pack waiting for Wi-Fi can be cancelled.
TEST_F(DeliveryCellularTest, AnOpenPromptWaitsForItsAnswerAndAWaitingPackCanBeCancelled) {
    policy_->SetOnCellular(true);
    auto service = Service();
    // Even where batches run inline (headless), a wait for Wi-Fi leaves frames to answer in.
    FileRequest::SetSynchronous(world_, true);
    auto batch = service->RetrieveBatch({"ab_default_assets"});
    EXPECT_FALSE(batch->IsDone());
    auto request = batch->Requests()[0].second;
    ASSERT_TRUE(WaitUntil([&] { return request->Status() == PackStatus::WaitingForWifi; }));
    auto prompt = service->ShowCellularDataConfirmation();
    EXPECT_FALSE(prompt->IsDone());
    EXPECT_EQ(prompt->Result(), CellularConfirmationResult::Unknown);
    prompt->Answer(CellularConfirmationResult::Denied);
    prompt->Answer(CellularConfirmationResult::Accepted);  // the first answer stands
    EXPECT_TRUE(prompt->IsDone());
    EXPECT_EQ(prompt->Result(), CellularConfirmationResult::Denied);

    request->Cancel();
    ASSERT_TRUE(WaitDone(*batch));
    EXPECT_EQ(request->Error(), PackError::Cancelled);
    EXPECT_EQ(server_.RequestCountUnder("/ab_default_assets/"), 0);
}

// The desktop is never on carrier data: packs never wait, and a prompt, if asked, accepts.
TEST(DeliveryDesktopCellularTest, NeverWaitsForWifi) {
    DesktopCellularDataPolicy desktop;
    EXPECT_FALSE(desktop.MustWaitForWifi());
    auto prompt = desktop.ShowConfirmation();
    EXPECT_TRUE(prompt->IsDone());
    EXPECT_EQ(prompt->Result(), CellularConfirmationResult::Accepted);
    EXPECT_EQ(prompt->Error(), PackError::NoError);
}

}  // namespace
}  // namespace engine
