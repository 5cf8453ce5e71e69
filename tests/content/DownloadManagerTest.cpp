/*
 * Checks how the download manager turns error kinds into confirmation popups, raises a hub event
 * when the connection comes or goes, and names the connection type. The network is a value set by
 * hand in the test's world, and the popups are caught by recording views, so no real connection or
 * UI takes part. The first two tests set the reachability before making the manager; the last one
 * changes it afterwards, so the manager's answers must follow the current value.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "content/ROOT_DownloadManager.h"
#include "engine/delivery/NetworkReachability.h"

namespace content_test {
namespace {

using Root::ErrorType;
using Root::ROOT_DownloadManager;
using engine::Reachability;

// The world's reachability set by the test for its lifetime.
class SetReachability {
public:
    SetReachability(engine::World& world, Reachability value)
        : world_(world), manual_(std::make_shared<engine::ManualNetworkReachability>(value)) {
        // The world and this object share the same source, so a later Set takes effect without
        // registering it again.
        engine::NetworkReachability::SetCurrent(world_, manual_);
    }
    ~SetReachability() { engine::NetworkReachability::SetCurrent(world_, nullptr); }
    void Set(Reachability value) { manual_->Set(value); }

private:
    // The destructor still uses this reference, so the world must be declared before this object
    // and outlive it.
    engine::World& world_;
    std::shared_ptr<engine::ManualNetworkReachability> manual_;
};

TEST(DownloadManager, HandleErrorShowsTheKindsTextWithTheMessageAndSizeTag) {
    struct Case {
        const char* what;
        ErrorType type;
        Reachability reachability;
        const char* message;
        int size;
        const char* shown;  // nullptr: no popup
        bool keepsAction;
    };
    // A message is put on a second line and the whole text wrapped in the size tag: "full" with 12
    // gives a text of size 12. Without a message the key stands alone. A download error while off
    // line becomes the no-connection text and drops the message, the tag and the action. A save
    // error off line keeps its own text and action, and so does a no-connection error raised on
    // line.
    const Case cases[] = {
        {"download on line", ErrorType::Download, Reachability::ViaLocalAreaNetwork, "NetworkError", 30,
         "<size=30>ui_download_error_download\nNetworkError</size>", true},
        {"download off line", ErrorType::Download, Reachability::NotReachable, "NetworkError", 30,
         "ui_download_error_noconnection", false},
        {"download without a message", ErrorType::Download, Reachability::ViaCarrierData, "", 0, "ui_download_error_download",
         true},
        {"save", ErrorType::Save, Reachability::NotReachable, "", 0, "ui_download_error_save", true},
        {"no space", ErrorType::NoSpace, Reachability::ViaLocalAreaNetwork, "full", 12,
         "<size=12>ui_download_error_nospace\nfull</size>", true},
        {"no connection", ErrorType::NoConnection, Reachability::ViaLocalAreaNetwork, "", 0, "ui_download_error_noconnection",
         true},
        {"none", ErrorType::None, Reachability::ViaLocalAreaNetwork, "text", 30, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and new views for each case, so that confirmations[0] is that case's own
        // popup.
        BundleWorld world("download_errors");
        RecordingViews views;
        SetReachability reachability(world.host.World(), c.reachability);
        auto* downloads = world.host.World().CreateObject("Downloads")->AddComponent<ROOT_DownloadManager>();
        int confirmed = 0;
        downloads->HandleError(c.type, [&confirmed] { ++confirmed; }, c.message, c.size);

        if (!c.shown) {
            EXPECT_TRUE(views.confirmations.empty());
            // With no popup recorded, the checks below would have nothing to index.
            continue;
        }
        ASSERT_EQ(views.confirmations.size(), 1u);
        const auto& shown = views.confirmations[0];
        EXPECT_EQ(shown.message, c.shown);
        EXPECT_EQ(shown.title, "ui_download_error_header");
        EXPECT_EQ(shown.confirm, "ui_ok");
        EXPECT_EQ(static_cast<bool>(shown.onConfirm), c.keepsAction);
        // Running the recorded action proves that it is the caller's own: confirmed goes from 0 to
        // 1.
        if (shown.onConfirm) shown.onConfirm();
        EXPECT_EQ(confirmed, c.keepsAction ? 1 : 0);
    }
}

TEST(DownloadManager, GoingOnOrOffLineRaisesConnectionChangedOnceAndWifiToCarrierNothing) {
    BundleWorld world("download_reachability");
    // Set before the manager exists, so that it starts on line and the first frames have no change
    // to report.
    SetReachability reachability(world.host.World(), Reachability::ViaLocalAreaNetwork);
    world.host.World().CreateObject("Downloads")->AddComponent<ROOT_DownloadManager>();
    std::vector<bool> raised;
    world.hub->ConnectionChanged.Add([&raised](bool available) { raised.push_back(available); });
    const auto frames = [&world](int n) {
        for (int i = 0; i < n; ++i) world.host.World().Step(1.0f / 60.0f);
    };

    frames(2);
    EXPECT_TRUE(raised.empty()) << "on line from the start";
    reachability.Set(Reachability::NotReachable);
    // Several frames for each state, so that an event repeated on every frame would show up as
    // extra entries.
    frames(3);
    reachability.Set(Reachability::ViaLocalAreaNetwork);
    frames(3);
    reachability.Set(Reachability::ViaCarrierData);
    frames(3);
    // False for the drop and true for the return. The move to carrier data stays on line and adds
    // nothing.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST(DownloadManager, TheConnectionTypeNamesTheWayTheDeviceIsOnLine) {
    BundleWorld world("download_type");
    auto* downloads = world.host.World().CreateObject("Downloads")->AddComponent<ROOT_DownloadManager>();
    const std::pair<Reachability, const char*> cases[] = {
        {Reachability::ViaLocalAreaNetwork, "wifi"}, {Reachability::ViaCarrierData, "mobile"}, {Reachability::NotReachable, "none"}};
    for (const auto& [reachable, name] : cases) {
        SCOPED_TRACE(name);
        // Made after the manager and replaced on each pass, so a type remembered from the start
        // would fail here.
        SetReachability reachability(world.host.World(), reachable);
        EXPECT_EQ(downloads->ConnectionType(), name);
        EXPECT_EQ(downloads->NoConnectionDetected(), reachable == Reachability::NotReachable);
        EXPECT_EQ(downloads->IsDataConnection(), reachable == Reachability::ViaCarrierData);
    }
}

}  // namespace
}  // namespace content_test
