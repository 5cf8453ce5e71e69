#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;

// An asynchronous bundle open (AssetBundle::LoadFromFileAsync). The worker opens the archive
// and reads its directory and manifest; the main thread's first IsDone() after that makes the
// bundle open and finishes the request, so lookups change only on the main thread. Progress
// is 0 while the worker runs, 0.5 once it has read and checked the directory and manifest
// (waiting for the poll), 1 when done.
// assetBundle and error are set when done: the bundle, or null and why. Dropping the last
// reference before then waits for the worker and discards what it opened.
class BundleLoadRequest final : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;
    std::string error;

    ~BundleLoadRequest() override;
    BundleLoadRequest(const BundleLoadRequest&) = delete;
    BundleLoadRequest& operator=(const BundleLoadRequest&) = delete;

    bool IsDone() const override;
    const std::filesystem::path& Path() const { return path_; }

private:
    friend class AssetBundle;
    explicit BundleLoadRequest(std::filesystem::path path);
    void Run();       // worker
    void Complete();  // main thread

    std::filesystem::path path_;
    std::shared_ptr<AssetBundle> opened_;  // the worker's result, handed over by Complete()
    std::string openError_;
    std::atomic<bool> workerDone_{false};
    std::thread worker_;  // last: started after every other member exists
};

}  // namespace engine
