#include "engine/delivery/NetworkReachability.h"

#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<NetworkReachability> g_current;
}  // namespace

std::shared_ptr<NetworkReachability> NetworkReachability::Current() {
    std::lock_guard lock(g_mutex);
    if (!g_current) g_current = std::make_shared<ManualNetworkReachability>();
    return g_current;
}

void NetworkReachability::SetCurrent(std::shared_ptr<NetworkReachability> reachability) {
    std::lock_guard lock(g_mutex);
    g_current = std::move(reachability);
}

}  // namespace engine
