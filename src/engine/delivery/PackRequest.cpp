/*
 * Holds the state of one pack behind a mutex that the worker and the main thread share. Complete
 * and Fail change several fields under one lock, and the first of them to run settles the outcome;
 * later calls do nothing. Each getter locks on its own, so a reader that needs several values
 * should check for an ended status first, after which error and detail no longer change.
 */
#include "engine/delivery/PackRequest.h"

#include <algorithm>
#include <cmath>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"

namespace engine {

PackRequest::PackRequest(std::string packName) : packName_(std::move(packName)) {}

PackStatus PackRequest::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

float PackRequest::DownloadProgress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

PackError PackRequest::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string PackRequest::Detail() const {
    std::lock_guard lock(mutex_);
    return detail_;
}

bool PackRequest::IsFinished() const {
    std::lock_guard lock(mutex_);
    return status_ == PackStatus::Completed || status_ == PackStatus::Failed;
}

std::optional<std::filesystem::path> PackRequest::GetBundleLocation(const std::string& bundleName) const {
    std::lock_guard lock(mutex_);
    // Locations recorded by SetBundleLocation stay hidden until Complete, so a worker records them
    // before calling it.
    if (status_ != PackStatus::Completed) return std::nullopt;
    auto it = locations_.find(bundleName);
    if (it == locations_.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<BundleLoadRequest> PackRequest::LoadBundleAsync(const std::string& bundleName) const {
    if (auto location = GetBundleLocation(bundleName)) return AssetBundle::LoadFromFileAsync(*location);
    // The load fails as a load of a file that is not there, with a path that says why.
    return AssetBundle::LoadFromFileAsync(std::filesystem::path("<" + bundleName + " is not in delivery pack " + packName_ + ">"));
}

// Sets a flag and leaves the status alone: the service has to notice it and call Fail, and a
// Complete that comes first still stands.
void PackRequest::Cancel() { cancelRequested_.store(true, std::memory_order_release); }

void PackRequest::SetStatus(PackStatus status) {
    std::lock_guard lock(mutex_);
    // An ended request stays ended; Complete() and Fail() are the ways to end one.
    if (status_ == PackStatus::Completed || status_ == PackStatus::Failed) return;
    if (status == PackStatus::Completed || status == PackStatus::Failed) return;
    status_ = status;
}

void PackRequest::SetProgress(float progress) {
    // Infinity, as from dividing by a total of zero, would clamp to 1 and then stick, since
    // progress keeps its highest value: 0.4 followed by 0.3 stays 0.4.
    if (!std::isfinite(progress)) return;
    std::lock_guard lock(mutex_);
    progress_ = std::max(progress_, std::clamp(progress, 0.0f, 1.0f));
}

void PackRequest::SetBundleLocation(const std::string& bundleName, std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    locations_[bundleName] = std::move(file);
}

void PackRequest::Complete() {
    std::lock_guard lock(mutex_);
    if (status_ == PackStatus::Completed || status_ == PackStatus::Failed) return;
    status_ = PackStatus::Completed;
    error_ = PackError::NoError;
    progress_ = 1.0f;
}

void PackRequest::Fail(PackError error, std::string detail) {
    std::lock_guard lock(mutex_);
    if (status_ == PackStatus::Completed || status_ == PackStatus::Failed) return;
    status_ = PackStatus::Failed;
    // A failure always says why.
    error_ = error == PackError::NoError ? PackError::InternalError : error;
    detail_ = std::move(detail);
    locations_.clear();
}

}  // namespace engine
