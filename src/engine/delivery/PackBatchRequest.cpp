/*
 * Folds several pack requests into one operation: the constructor and each later Refresh read them
 * until the whole batch has ended.
 */
#include "engine/delivery/PackBatchRequest.h"

namespace engine {

PackBatchRequest::PackBatchRequest(std::vector<Entry> requests) : requests_(std::move(requests)) { Refresh(); }

std::shared_ptr<PackRequest> PackBatchRequest::Request(const std::string& packName) const {
    for (const Entry& entry : requests_) {
        if (entry.first == packName) return entry.second;
    }
    return nullptr;
}

void PackBatchRequest::Cancel() {
    for (const Entry& entry : requests_) entry.second->Cancel();
}

void PackBatchRequest::Refresh() {
    if (IsDone()) return;
    bool allFinished = true;
    float sum = 0.0f;
    for (const Entry& entry : requests_) {
        sum += entry.second->DownloadProgress();
        allFinished = allFinished && entry.second->IsFinished();
    }
    // An empty batch leaves allFinished true and ends here, so the division below never sees a
    // size of zero.
    if (allFinished) {
        Finish();
        return;
    }
    SetProgress(sum / static_cast<float>(requests_.size()));
}

}  // namespace engine
