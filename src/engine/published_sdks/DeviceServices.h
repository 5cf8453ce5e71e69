#pragma once
// engine/published_sdks: stand-ins of the device services a publisher's build asks of the
// phone: which apps are installed, launching one, and the store's in-app review flow. Each
// call is recorded in the world's publishing.jsonl (PublishingRecord). Needs core and io.

#include <set>
#include <string>

namespace engine {

class World;

// The apps installed on the device, by package id. None are, until a test or a stand-in
// script says so.
class DeviceApps {
public:
    explicit DeviceApps(World& world) : world_(world) {}
    static DeviceApps& Of(World& world);

    void SetInstalled(const std::string& packageId, bool installed);
    // Whether the package has a launch intent (is installed).
    bool HasLaunchIntent(const std::string& packageId);
    // Starts the package's app in a new task; false when it is not installed.
    bool Launch(const std::string& packageId);

private:
    World& world_;
    std::set<std::string> installed_;
};

// The store's in-app review flow: ask for the review information, then launch the flow with
// it. Either may fail; whether a dialog shows is the store's matter.
class StoreReview {
public:
    explicit StoreReview(World& world) : world_(world) {}
    static StoreReview& Of(World& world);

    // Requests fail from now on (as the store's do without an account).
    void SetRequestFails(bool fails) { requestFails_ = fails; }
    bool RequestReviewFlow();
    void LaunchReviewFlow();
    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

private:
    World& world_;
    bool requestFails_ = false;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace engine
