#pragma once
#include <cstdint>
#include <memory>

namespace engine {
class BundleLoadRequest;
}

namespace Root {

// One entry of the bundle manager's cache: the load of a bundle and how many users hold it.
class AssetBundleRequestData {
public:
    explicit AssetBundleRequestData(std::shared_ptr<engine::BundleLoadRequest> request) : request_(std::move(request)) {}

    const std::shared_ptr<engine::BundleLoadRequest>& Request() const { return request_; }
    int32_t UsageCount() const { return usageCount_; }
    void IncUsage() { ++usageCount_; }
    void DecUsage() { --usageCount_; }

private:
    std::shared_ptr<engine::BundleLoadRequest> request_;  // set once, when the entry is made
    int32_t usageCount_ = 0;
};

}  // namespace Root
