#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/delivery/NetworkReachability.h"

namespace engine {

// Desktop form: on line (local-area network) while the content server answers a small GET
// of its base address, any HTTP status counting as an answer; never carrier data. A worker
// thread probes at once and then every intervalSeconds; Reachability() reads the last answer.
// Without a content address it is always on line and starts no thread.
class DesktopNetworkReachability final : public NetworkReachability {
public:
    explicit DesktopNetworkReachability(std::string contentUrl, double intervalSeconds = 3.0, double probeTimeoutSeconds = 2.0);
    ~DesktopNetworkReachability() override;
    DesktopNetworkReachability(const DesktopNetworkReachability&) = delete;
    DesktopNetworkReachability& operator=(const DesktopNetworkReachability&) = delete;

    // On line until the first probe has answered otherwise.
    engine::Reachability Reachability() const override;
    int ProbesFinished() const { return probesFinished_.load(); }

private:
    void Run();

    const std::string url_;
    const double intervalSeconds_;
    const double probeTimeoutSeconds_;
    std::atomic<bool> answering_{true};
    std::atomic<int> probesFinished_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread worker_;  // last: started after every other member exists
};

}  // namespace engine
