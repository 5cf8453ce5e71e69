#pragma once
#include <atomic>
#include <memory>

namespace engine {

class World;

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// How the device reaches the network now. Reachability() is cheap and never blocks: the main
// thread asks it every frame.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual engine::Reachability Reachability() const = 0;

    // The world's reachability; a ManualNetworkReachability on line until set.
    static std::shared_ptr<NetworkReachability> Current(World& world);
    static void SetCurrent(World& world, std::shared_ptr<NetworkReachability> reachability);  // null restores the default
};

// Set by code (tests, tools).
class ManualNetworkReachability final : public NetworkReachability {
public:
    explicit ManualNetworkReachability(engine::Reachability initial = engine::Reachability::ViaLocalAreaNetwork)
        : value_(initial) {}
    void Set(engine::Reachability value) { value_.store(value); }
    engine::Reachability Reachability() const override { return value_.load(); }

private:
    std::atomic<engine::Reachability> value_;
};

}  // namespace engine
