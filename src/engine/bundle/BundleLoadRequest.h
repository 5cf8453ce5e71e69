#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;

// An asynchronous bundle open (AssetBundle::LoadFromFileAsync). The worker opens the archive
// and reads its directory and manifest; the main thread's first IsDone() after that makes the
// bundle open and finishes the request, so lookups change only on the main thread. One thread
// per world opens that world's bundles in request order (its parser buffers stay warm). Progress
// is 0 while the worker runs, 0.5 once it has read and checked the directory and manifest
// (waiting for the poll), 1 when done.
// assetBundle and error are set when done: the bundle, or null and why. Dropping the last
// reference before then lets the worker discard what it opens.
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
    struct Job;  // shared with the thread that opens it
    explicit BundleLoadRequest(std::filesystem::path path);
    // Opens the job's bundle: on the opening thread, or inline when file reads are. On the
    // thread its fonts are read and checked too, so that LoadAllFonts costs a frame nothing.
    static void Run(Job& job, bool checkFonts);
    // Hands the job to the thread that opens the current world's bundles, in request order.
    static void Post(std::shared_ptr<Job> job);
    void Complete();  // main thread

    std::filesystem::path path_;
    std::shared_ptr<Job> job_;
};

}  // namespace engine
