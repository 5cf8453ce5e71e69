#include "engine/delivery/DesktopNetworkReachability.h"

#include <chrono>

#include "engine/delivery/ContentAddress.h"
#include "engine/io/FileRequest.h"

namespace engine {

DesktopNetworkReachability::DesktopNetworkReachability(std::string contentUrl, double intervalSeconds,
                                                       double probeTimeoutSeconds)
    : url_(ContentAddress::Normalise(contentUrl)),
      intervalSeconds_(intervalSeconds > 0 ? intervalSeconds : 3.0),
      probeTimeoutSeconds_(probeTimeoutSeconds > 0 ? probeTimeoutSeconds : 2.0) {
    if (url_.empty() || !ContentAddress::Check(url_).empty()) return;
    worker_ = std::thread([this] { Run(); });
}

DesktopNetworkReachability::~DesktopNetworkReachability() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

engine::Reachability DesktopNetworkReachability::Reachability() const {
    return answering_.load() ? engine::Reachability::ViaLocalAreaNetwork : engine::Reachability::NotReachable;
}

void DesktopNetworkReachability::Run() {
    const auto interval = std::chrono::duration<double>(intervalSeconds_);
    for (;;) {
        // A small cap on the body: a directory listing as an answer is as good as any.
        auto probe = WebRequest::Get(url_ + "/", probeTimeoutSeconds_, 4096);
        {
            std::unique_lock lock(mutex_);
            // Woken often enough to stop promptly while the probe runs.
            while (!stop_ && !probe->IsDone()) wake_.wait_for(lock, std::chrono::milliseconds(20));
            if (stop_) return;  // the probe aborts when it goes out of scope
        }
        answering_.store(probe->ResponseCode() > 0);
        ++probesFinished_;
        probe.reset();
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, interval, [this] { return stop_; })) return;
    }
}

}  // namespace engine
