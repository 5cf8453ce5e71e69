#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/delivery/PackError.h"

namespace engine {

class BundleLoadRequest;

// One pack of a batch. Read from the main thread while the service's worker writes it; every
// accessor is safe from any thread. Delivery implementations and test fakes set its state
// through the Set* members; the game only reads it and may cancel it.
class PackRequest {
public:
    explicit PackRequest(std::string packName);
    PackRequest(const PackRequest&) = delete;
    PackRequest& operator=(const PackRequest&) = delete;

    const std::string& PackName() const { return packName_; }
    PackStatus Status() const;
    // Bytes in place against the pack's catalogue bytes, 0..1; never moves back.
    float DownloadProgress() const;
    PackError Error() const;
    // Why it failed, in words for the log (the file, the address without secrets, the
    // transport's message); empty otherwise. The service itself never logs from its threads.
    std::string Detail() const;
    // The checked bundle file in the save folder or under the data folder's packs; nullopt
    // until the pack is Completed, or when the pack holds no file of that name.
    std::optional<std::filesystem::path> GetBundleLocation(const std::string& bundleName) const;
    // Opens a bundle of a Completed pack from its location; a request that fails at once
    // (null bundle, error text) otherwise.
    std::shared_ptr<BundleLoadRequest> LoadBundleAsync(const std::string& bundleName) const;

    // Asks the service to stop; the request then ends as Failed with Cancelled, unless it
    // has already ended.
    void Cancel();
    bool CancelRequested() const { return cancelRequested_.load(std::memory_order_acquire); }
    bool IsFinished() const;  // Completed or Failed

    // For delivery implementations and fakes.
    void SetStatus(PackStatus status);
    void SetProgress(float progress);  // clamped to 0..1, kept when lower than the last
    void SetBundleLocation(const std::string& bundleName, std::filesystem::path file);
    void Complete();                   // Completed, progress 1
    void Fail(PackError error, std::string detail = {});  // Failed; bundle locations are dropped

private:
    const std::string packName_;
    mutable std::mutex mutex_;
    PackStatus status_ = PackStatus::Pending;
    PackError error_ = PackError::NoError;
    float progress_ = 0.0f;
    std::string detail_;
    std::map<std::string, std::filesystem::path> locations_;
    std::atomic<bool> cancelRequested_{false};
};

}  // namespace engine
