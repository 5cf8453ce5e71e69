#include "engine/bundle/BundleLoadRequest.h"

#include <atomic>
#include <mutex>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/WorkerThread.h"

namespace engine {

struct BundleLoadRequest::Job {
    std::filesystem::path path;
    std::mutex mutex;
    BundleLoadRequest* owner = nullptr;  // null once the request is gone
    std::shared_ptr<AssetBundle> opened;
    std::string error;
    std::atomic<bool> done{false};
};

namespace {

// The thread that opens a world's bundles: a module of the world, made on its first
// asynchronous open. When the world ends it finishes the open in hand and stops; requests
// still queued then are never done, as nobody is left to poll them.
struct Opener {
    explicit Opener(World&) {}
    WorkerThread worker{"bundle open", WorkerThread::Priority::Normal};
};

}  // namespace

BundleLoadRequest::BundleLoadRequest(std::filesystem::path path) : path_(std::move(path)), job_(std::make_shared<Job>()) {
    job_->path = path_;
    job_->owner = this;
}

BundleLoadRequest::~BundleLoadRequest() {
    std::lock_guard lock(job_->mutex);
    job_->owner = nullptr;
}

void BundleLoadRequest::Post(std::shared_ptr<Job> job) {
    if (!World::Current().Module<Opener>().worker.Post([job] { Run(*job, true); })) Run(*job, false);
}

void BundleLoadRequest::Run(Job& job, bool checkFonts) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    std::string why;
    const bool ok = bundle->Open(job.path, why);
    // Nobody else holds the bundle yet.
    if (ok && checkFonts) bundle->CheckFonts();
    std::lock_guard lock(job.mutex);
    if (!job.owner) return;  // nobody waits for it any more
    if (ok) {
        job.opened = std::move(bundle);
        job.owner->SetProgress(0.5f);
    } else {
        job.error = std::move(why);
    }
    job.done.store(true, std::memory_order_release);
}

bool BundleLoadRequest::IsDone() const {
    if (AsyncOperation::IsDone()) return true;
    if (!job_->done.load(std::memory_order_acquire)) return false;
    // Polls come from the main thread; finishing there keeps every lookup change on it.
    const_cast<BundleLoadRequest*>(this)->Complete();
    return true;
}

void BundleLoadRequest::Complete() {
    std::shared_ptr<AssetBundle> opened;
    std::string why;
    {
        std::lock_guard lock(job_->mutex);
        opened = std::move(job_->opened);
        why = std::move(job_->error);
    }
    if (opened && OpenBundles::Of(World::Current()).Add(opened, why)) assetBundle = std::move(opened);
    if (!assetBundle) {
        error = why;
        Log::Error(error);
    }
    Finish();
}

}  // namespace engine
