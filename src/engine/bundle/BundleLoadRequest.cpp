#include "engine/bundle/BundleLoadRequest.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"

namespace engine {

BundleLoadRequest::BundleLoadRequest(std::filesystem::path path) : path_(std::move(path)) {}

BundleLoadRequest::~BundleLoadRequest() {
    if (worker_.joinable()) worker_.join();
}

void BundleLoadRequest::Run() {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    std::string why;
    if (bundle->Open(path_, why)) {
        SetProgress(0.5f);
        opened_ = std::move(bundle);
    } else {
        openError_ = std::move(why);
    }
    workerDone_.store(true, std::memory_order_release);
}

bool BundleLoadRequest::IsDone() const {
    if (AsyncOperation::IsDone()) return true;
    if (!workerDone_.load(std::memory_order_acquire)) return false;
    // Polls come from the main thread; finishing there keeps every lookup change on it.
    const_cast<BundleLoadRequest*>(this)->Complete();
    return true;
}

void BundleLoadRequest::Complete() {
    if (worker_.joinable()) worker_.join();
    std::string why = std::move(openError_);
    if (opened_ && OpenBundles::Add(opened_, why)) assetBundle = std::move(opened_);
    opened_.reset();
    if (!assetBundle) {
        error = why;
        Log::Error(error);
    }
    Finish();
}

}  // namespace engine
