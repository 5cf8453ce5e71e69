#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/delivery/PackDelivery.h"

namespace engine {

class WebRequest;

// Desktop stand-in for the delivery service.
// - No base address: packs are the install-time folders <data>/packs/<pack>/, checked against
//   the catalogue; nothing is downloaded.
// - A base address: a pack whose files already sit checked in <save>/packs/<pack>/ is served
//   from there without a request; otherwise each missing file is fetched from
//   <base>/<pack>/<file> into <save>/packs/.partial/, checked (size, SHA-256) and renamed
//   into place. A failed, cut or refused file never stays behind.
// One worker thread per batch; destroying the service cancels and joins them all. While file
// reads are synchronous (FileRequest::SetSynchronous, headless runs) a batch runs inline and
// is done when RetrieveBatch returns, unless the options ask for the worker all the same.
class DesktopPackDelivery final : public PackDelivery {
public:
    struct Options {
        std::string contentUrl;  // empty: install-time packs only
        std::filesystem::path dataFolder;  // empty: the current world's (Paths)
        std::filesystem::path saveFolder;  // empty: the current world's (Paths)
        std::shared_ptr<CellularDataPolicy> cellular;  // null: DesktopCellularDataPolicy
        double fileTimeoutSeconds = 120;  // bounds one file's whole transfer
        double stallSeconds = 15;  // a transfer that receives nothing this long ends
        // Bounds all of a batch's transfers together (the start-up's base download is one
        // batch), so that a slow server fails it in this time, not in its files' timeouts
        // added up. Zero or less: no bound.
        double batchBudgetSeconds = 180;
        // While file reads are synchronous a batch runs inline; false: on a worker all the same.
        bool inlineWhileSynchronous = true;
    };

    // Null with the reason in `error` when the address is refused (see ContentAddress::Check).
    static std::shared_ptr<DesktopPackDelivery> Create(Options options, std::string& error);
    // What a game run uses: the command line's address, else the configured one, becomes the
    // world's PackDelivery::Current() and the base of a DesktopNetworkReachability made its
    // NetworkReachability::Current(). A refused address is logged as an error and the run
    // goes on with install-time packs only (and is always on line).
    static std::shared_ptr<DesktopPackDelivery> MakeCurrent(World& world, const std::string& configuredUrl);
    ~DesktopPackDelivery() override;
    DesktopPackDelivery(const DesktopPackDelivery&) = delete;
    DesktopPackDelivery& operator=(const DesktopPackDelivery&) = delete;

    std::vector<std::string> SetCatalogue(PackCatalogue catalogue) override;
    std::shared_ptr<PackBatchRequest> RetrieveBatch(const std::vector<std::string>& packNames) override;
    std::shared_ptr<CellularConfirmation> ShowCellularDataConfirmation() override;

    const std::string& ContentUrl() const { return options_.contentUrl; }
    // Where downloaded packs live: <save>/packs.
    std::filesystem::path DownloadFolder() const;

private:
    explicit DesktopPackDelivery(Options options);
    struct Job;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void RunJob(const std::shared_ptr<Job>& job);
    void FetchPack(Job& job, PackRequest& request);
    bool ShouldStop(const PackRequest& request) const;
    PackError Classify(const WebRequest& web, const PackRequest& request, const PackFile& file) const;
    static PackError MoveIntoPlace(const std::filesystem::path& partial, const std::filesystem::path& target, std::string& detail);

    Options options_;
    std::mutex mutex_;
    PackCatalogue catalogue_;
    std::vector<std::string> refusedPacks_;
    std::vector<Worker> workers_;
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
