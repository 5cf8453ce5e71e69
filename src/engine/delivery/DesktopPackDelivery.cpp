/*
 * Turns a list of pack names into files on disk that match the catalogue. SetCatalogue has to
 * supply a pack before a batch reaches it, or FetchPack fails that pack. RetrieveBatch wraps the
 * names in a Job and hands it to RunJob, on a worker thread or inline, which takes the packs one
 * after another through FetchPack. Results travel back through the PackRequest objects the caller
 * shares with the Job. mutex_ covers catalogue_ and workers_, while stopping_ and a request's own
 * cancel flag are polled between steps and during waits.
 */
#include "engine/delivery/DesktopPackDelivery.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/delivery/ContentAddress.h"
#include "engine/delivery/DesktopNetworkReachability.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"
#include "engine/io/Sha256.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPartialFolder = ".partial";
// The pause in the Wi-Fi and transfer loops, and so roughly how late they notice a cancel.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

// A pack is one folder: a plain name, never "." or "..", and not the folder of partial files.
bool IsPlainPackName(const std::string& name) {
    // A pack named like the partial folder would keep its files where the constructor deletes
    // everything.
    if (name.empty() || name == "." || name == ".." || name == kPartialFolder) return false;
    // The length 3 is given so that the NUL counts as a forbidden character instead of ending the
    // list.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// A name from data as the log may show it: control characters written as \xNN.
std::string Printable(std::string_view name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            // A line feed, 0x0a, becomes the four characters \x0a, so a name cannot start a new
            // log line.
            out += "\\x";
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Percent-encodes everything but unreserved characters; '/' separates path segments.
std::string EncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        // "a b/c.bin" becomes "a%20b/c.bin": the space is 0x20, and the slash stays a separator.
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    return out;
}

// The file is there, a regular file of the catalogue's size and hash.
bool FileMatches(const fs::path& file, const PackFile& expected) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    const uintmax_t size = fs::file_size(file, ec);
    // The size is compared first, so a file of the wrong length is refused without being read for
    // its hash.
    if (ec || size != expected.sizeInBytes) return false;
    const std::optional<std::string> digest = Sha256::HexOfFile(file);
    // Only the computed digest is lowered here; SetCatalogue has already lowered the expected one.
    return digest && AsciiLower(*digest) == expected.sha256;
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link counts as there.
    return fs::exists(fs::symlink_status(file, ec));
}

// Shared by all instances and raised by several workers at once, hence atomic; it keeps their
// partial file names apart.
std::atomic<uint64_t> g_partialCounter{0};

// Empty when every folder from base down to `folder` is a real folder or not made yet; else the
// first link (or what is not a folder) on the way. A link would carry a download out of the
// save folder, where the bundle check refuses it only once it is used.
fs::path FirstLinkBetween(const fs::path& base, const fs::path& folder) {
    // For base /s and folder /s/packs/a this gives packs/a, so /s/packs and then /s/packs/a are
    // looked at. The base itself is not tested.
    const fs::path relative = folder.lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..") return folder;
    fs::path at = base;
    for (const fs::path& part : relative) {
        if (part == ".") continue;
        at /= part;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        // Tested before ec, because a missing path may set ec too. Nothing can exist below a
        // missing folder, so the walk ends here.
        if (status.type() == fs::file_type::not_found) return {};
        if (ec || status.type() != fs::file_type::directory) return at;
    }
    return {};
}

}  // namespace

// What one batch needs while it runs. The caller holds the same batch object, and the Worker entry
// holds the same finished flag, so either may outlive the Job.
struct DesktopPackDelivery::Job {
    std::shared_ptr<PackBatchRequest> batch;
    // batchBudgetSeconds is counted from here, over all packs of the batch.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

std::shared_ptr<DesktopPackDelivery> DesktopPackDelivery::Create(Options options, std::string& error) {
    error.clear();
    if (!options.contentUrl.empty()) {
        // Checked before the trailing slashes go, so an address that passes still has its host
        // after Normalise.
        error = ContentAddress::Check(options.contentUrl);
        if (!error.empty()) return nullptr;
        options.contentUrl = ContentAddress::Normalise(options.contentUrl);
    }
    // Empty folders are filled in before the constructor runs, since that already deletes below
    // the save folder.
    if (options.dataFolder.empty()) options.dataFolder = Paths::Of(World::Current()).DataFolder();
    if (options.saveFolder.empty()) options.saveFolder = Paths::Of(World::Current()).SaveFolder();
    if (!options.cellular) options.cellular = std::make_shared<DesktopCellularDataPolicy>();
    if (!options.contentUrl.empty()) WebRequest::InitTransport();  // on the caller's thread, not a batch's worker
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<DesktopPackDelivery>(new DesktopPackDelivery(std::move(options)));
}

std::shared_ptr<DesktopPackDelivery> DesktopPackDelivery::MakeCurrent(World& world, const std::string& configuredUrl) {
    Options options;
    options.contentUrl = ContentAddress::Choose(world, configuredUrl);
    options.inlineWhileSynchronous = !ContentAddress::BackgroundDownloads(world);
    std::string error;
    auto delivery = Create(options, error);
    if (!delivery) {
        Log::Error("Content address " + WebRequest::RedactUrl(options.contentUrl) + " refused: " + error +
                   "; only install-time packs are used");
        // Create got a copy, so the other options are still as set. With an empty address it skips
        // Check and cannot return null, so delivery is valid from here on.
        options.contentUrl.clear();
        delivery = Create(options, error);
    }
    // Takes the address from the delivery, not from the options, so both use the same normalised
    // one, or none after a refusal.
    NetworkReachability::SetCurrent(world, std::make_shared<DesktopNetworkReachability>(delivery->ContentUrl()));
    PackDelivery::SetCurrent(world, delivery);
    return delivery;
}

DesktopPackDelivery::DesktopPackDelivery(Options options) : options_(std::move(options)) {
    // Partial files of a run that ended mid-download are never used: start clean.
    std::error_code ec;
    fs::remove_all(DownloadFolder() / kPartialFolder, ec);
}

DesktopPackDelivery::~DesktopPackDelivery() {
    // Set before the joins, so that running jobs end at their next check instead of finishing
    // their downloads.
    stopping_.store(true);
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are moved out under the lock and joined without it: FetchPack locks mutex_
        // to read the catalogue, and joining with the lock held could wait for ever.
        workers.swap(workers_);
    }
    for (Worker& worker : workers) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

fs::path DesktopPackDelivery::DownloadFolder() const { return options_.saveFolder / "packs"; }

std::vector<std::string> DesktopPackDelivery::SetCatalogue(PackCatalogue catalogue) {
    std::vector<std::string> refused;
    // Works on the parameter by reference, before the lock is taken, so the lowered hashes are
    // what gets stored. One bad file refuses its whole pack, and only the first problem found is
    // reported.
    for (auto& [pack, files] : catalogue) {
        std::string problem;
        if (!IsPlainPackName(pack)) problem = "its name is not a plain folder name";
        for (PackFile& file : files) {
            if (!problem.empty()) break;
            file.sha256 = AsciiLower(file.sha256);
            // "pack" merely stands for some folder; what counts is whether the name stays inside
            // it. FetchPack dereferences JoinInside for these names without a test and relies on
            // this check.
            if (!Paths::JoinInside(fs::path("pack"), file.name)) {
                problem = "file \"" + Printable(file.name) + "\" is not a path inside the pack's folder";
            } else if (!Sha256::IsHexDigest(file.sha256)) {
                problem = "file \"" + Printable(file.name) + "\" has no SHA-256 of 64 hex digits";
            }
        }
        if (!problem.empty()) {
            Log::Error("Delivery pack \"" + Printable(pack) + "\" refused: " + problem);
            refused.push_back(pack);
        }
    }
    // Erased after the loop, because erasing an entry while the loop stands on it would invalidate
    // its iterator.
    for (const std::string& pack : refused) catalogue.erase(pack);
    std::lock_guard lock(mutex_);
    // Replaces the whole catalogue. A pack already being fetched goes on with its own copy of the
    // old file list.
    catalogue_ = std::move(catalogue);
    refusedPacks_ = refused;
    return refused;
}

std::shared_ptr<PackBatchRequest> DesktopPackDelivery::RetrieveBatch(const std::vector<std::string>& packNames) {
    std::vector<PackBatchRequest::Entry> entries;
    for (const std::string& name : packNames) {
        // A repeated name gets one request, at its first position: a, b, a gives the entries a and
        // b.
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
        if (!seen) entries.emplace_back(name, std::make_shared<PackRequest>(name));
    }
    auto job = std::make_shared<Job>();
    job->batch = std::make_shared<PackBatchRequest>(std::move(entries));
    if (job->batch->IsDone()) return job->batch;

    // Headless runs read files inline so that they take the same frames every run; a batch
    // then runs inline too, unless it would wait for Wi-Fi (that wait needs later frames).
    if (options_.inlineWhileSynchronous && FileRequest::Synchronous() && !options_.cellular->MustWaitForWifi()) {
        RunJob(job);
        return job->batch;
    }
    std::lock_guard lock(mutex_);
    // Workers of earlier batches that have ended are joined here, so they do not pile up.
    std::erase_if(workers_, [](Worker& worker) {
        // RunJob sets this flag as its last step, after all use of mutex_, so the join below is
        // short and cannot deadlock on the lock held here.
        if (!worker.finished->load()) return false;
        worker.thread.join();
        return true;
    });
    // The thread shares ownership of the job, so it survives a caller that drops the batch. It
    // holds only a plain pointer to the service, which is why the destructor must join.
    workers_.push_back(Worker{std::thread([this, job] { RunJob(job); }), job->finished});
    return job->batch;
}

std::shared_ptr<CellularConfirmation> DesktopPackDelivery::ShowCellularDataConfirmation() {
    return options_.cellular->ShowConfirmation();
}

// A pack that fails does not stop the ones after it. After a stop the remaining requests are still
// visited and failed as cancelled, so none is left open.
void DesktopPackDelivery::RunJob(const std::shared_ptr<Job>& job) {
    for (const auto& [name, request] : job->batch->Requests()) {
        if (request->CancelRequested() || stopping_.load()) {
            request->Fail(PackError::Cancelled);
        } else {
            FetchPack(*job, *request);
        }
        job->batch->Refresh();
    }
    job->batch->Refresh();
    job->finished->store(true);
}

bool DesktopPackDelivery::ShouldStop(const PackRequest& request) const {
    return request.CancelRequested() || stopping_.load();
}

// Each return goes through Fail or Complete, so a request that enters here leaves with a result.
void DesktopPackDelivery::FetchPack(Job& job, PackRequest& request) {
    std::vector<PackFile> files;
    {
        std::lock_guard lock(mutex_);
        auto it = catalogue_.find(request.PackName());
        if (it == catalogue_.end()) return request.Fail(PackError::PackUnavailable, "the pack is not in the catalogue");
        // Copied so that the lock is not held through hashing and transfers, and so that the
        // pointers in missing stay valid when SetCatalogue swaps the map.
        files = it->second;
    }
    request.SetStatus(PackStatus::Downloading);
    uint64_t totalBytes = 0;
    for (const PackFile& file : files) totalBytes += file.sizeInBytes;
    uint64_t bytesInPlace = 0;
    // extra is what the running transfer has received so far. With files of 300 and 100 bytes, the
    // first in place and 50 bytes of the second received, progress is 350 / 400 = 0.875. A total
    // of zero is skipped to avoid dividing by it.
    auto report = [&](uint64_t extra) {
        if (totalBytes > 0) request.SetProgress(static_cast<float>(static_cast<double>(bytesInPlace + extra) / static_cast<double>(totalBytes)));
        job.batch->Refresh();
    };

    // Install-time packs: only what the game was shipped with, checked like a download.
    if (options_.contentUrl.empty()) {
        const fs::path folder = options_.dataFolder / "packs" / request.PackName();
        for (const PackFile& file : files) {
            if (ShouldStop(request)) return request.Fail(PackError::Cancelled);
            const fs::path path = *Paths::JoinInside(folder, file.name);
            // A file that is absent means the pack was not shipped; one that is present but
            // different is reported as an integrity error below.
            if (!Exists(path)) return request.Fail(PackError::PackUnavailable, path.string() + " is not there");
            if (!FileMatches(path, file)) {
                return request.Fail(PackError::IntegrityError, path.string() + " differs from its catalogue entry");
            }
            request.SetBundleLocation(file.name, path);
            bytesInPlace += file.sizeInBytes;
            report(0);
        }
        return request.Complete();
    }

    const fs::path packFolder = DownloadFolder() / request.PackName();
    const fs::path partialFolder = DownloadFolder() / kPartialFolder;
    // Checked before anything there is read, removed or written: downloads go only into real
    // folders of the save folder.
    std::vector<fs::path> folders = {partialFolder};
    // File names may hold subfolders, so the parent folder of each target is checked, not just the
    // pack's own.
    for (const PackFile& file : files) folders.push_back(Paths::JoinInside(packFolder, file.name)->parent_path());
    for (const fs::path& folder : folders) {
        if (const fs::path link = FirstLinkBetween(options_.saveFolder, folder); !link.empty()) {
            return request.Fail(PackError::InternalError,
                                "refusing to download through " + link.string() + ": not a folder of the save folder");
        }
    }
    // Files already downloaded and still whole are kept; anything else there is replaced.
    std::vector<const PackFile*> missing;
    uint64_t missingBytes = 0;
    for (const PackFile& file : files) {
        const fs::path path = *Paths::JoinInside(packFolder, file.name);
        if (FileMatches(path, file)) {
            request.SetBundleLocation(file.name, path);
            bytesInPlace += file.sizeInBytes;
            continue;
        }
        std::error_code ec;
        // Removed before the space check, so its bytes can count as free there, and a failed
        // download does not leave the wrong file under this name.
        fs::remove(path, ec);
        missing.push_back(&file);
        missingBytes += file.sizeInBytes;
    }
    report(0);
    // A pack that is already whole ends here, before any wait for Wi-Fi and without a request.
    if (missing.empty()) return request.Complete();

    std::error_code ec;
    fs::create_directories(partialFolder, ec);
    if (ec) {
        return request.Fail(ec == std::errc::no_space_on_device ? PackError::InsufficientStorage : PackError::InternalError,
                            "cannot create " + partialFolder.string() + ": " + ec.message());
    }
    const fs::space_info space = fs::space(partialFolder, ec);
    // If the free space cannot be read, the download is tried anyway. Only the missing files
    // count, and once each, since they are renamed and not copied.
    if (!ec && space.available < missingBytes) {
        return request.Fail(PackError::InsufficientStorage, std::to_string(missingBytes) + " bytes to download, " +
                                                                std::to_string(space.available) + " free");
    }

    // The policy is asked again on each round, so the wait ends as soon as its answer changes.
    while (options_.cellular->MustWaitForWifi()) {
        if (ShouldStop(request)) return request.Fail(PackError::Cancelled);
        request.SetStatus(PackStatus::WaitingForWifi);
        std::this_thread::sleep_for(kPollInterval);
    }
    request.SetStatus(PackStatus::Downloading);

    for (const PackFile* file : missing) {
        if (ShouldStop(request)) return request.Fail(PackError::Cancelled);
        const fs::path target = *Paths::JoinInside(packFolder, file->name);
        // The process id and the counter give names such as 812-5.part, so batches running side by
        // side do not write to the same file.
        const fs::path partial = partialFolder / (std::to_string(::getpid()) + "-" + std::to_string(g_partialCounter++) + ".part");
        const std::string url = options_.contentUrl + "/" + EncodePath(request.PackName()) + "/" + EncodePath(file->name);
        double timeout = options_.fileTimeoutSeconds;
        if (options_.batchBudgetSeconds > 0) {
            const double left =
                options_.batchBudgetSeconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - job.started).count();
            if (left <= 0) {
                return request.Fail(PackError::NetworkError, "the download took more than its " +
                                                                 std::to_string(static_cast<int>(options_.batchBudgetSeconds)) +
                                                                 " seconds");
            }
            // The tighter bound wins. With a budget of 180 and a file limit of 120, a file
            // starting after 20 seconds gets 120, and one starting after 150 seconds gets 30.
            // Without a file limit, what is left of the budget applies.
            timeout = timeout > 0 ? std::min(timeout, left) : left;
        }
        // One byte over the catalogue size is enough to know the file is not the one expected.
        auto web = WebRequest::Download(url, partial, timeout, static_cast<size_t>(file->sizeInBytes + 1), options_.stallSeconds);
        while (!web->IsDone()) {
            // The loop goes on after the abort until the transfer reports that it is done, so
            // Classify looks at one that has ended.
            if (ShouldStop(request)) web->Abort();
            // The transfer may receive a byte more than the catalogue size; the cap keeps progress
            // from passing 1.
            report(std::min<uint64_t>(web->BytesReceived(), file->sizeInBytes));
            std::this_thread::sleep_for(kPollInterval);
        }
        PackError error = Classify(*web, request, *file);
        std::string detail = web->SafeUrl() + (web->Error().empty() ? "" : ": " + web->Error());
        // A transfer that succeeded only says the server sent something; size and hash decide
        // whether it is the expected file.
        if (error == PackError::NoError && !FileMatches(partial, *file)) {
            error = PackError::IntegrityError;
            detail = web->SafeUrl() + ": the file differs from its catalogue entry";
        }
        if (error == PackError::NoError) error = MoveIntoPlace(partial, target, detail);
        fs::remove(partial, ec);  // a failed download has removed it already; a refused one goes here
        if (error != PackError::NoError) return request.Fail(error, detail);
        // The location is published only after the rename, so a reader who has it finds a checked
        // file.
        request.SetBundleLocation(file->name, target);
        bytesInPlace += file->sizeInBytes;
        report(0);
    }
    request.Complete();
}

// The order of the tests matters: an aborted transfer has also failed, so the stop is asked first
// to report it as cancelled and not as a network error.
PackError DesktopPackDelivery::Classify(const WebRequest& web, const PackRequest& request, const PackFile& file) const {
    if (ShouldStop(request)) return PackError::Cancelled;
    if (web.Succeeded()) return PackError::NoError;
    // More bytes than the catalogue lists means a different file, whatever the status code.
    if (web.ExceededLimit()) return PackError::IntegrityError;
    // Recognised by how the error text begins, so this wording must stay the same as the one
    // WebRequest uses.
    if (web.Error().rfind("cannot write file", 0) == 0) {
        std::error_code ec;
        const fs::space_info space = fs::space(DownloadFolder(), ec);
        return !ec && space.available < file.sizeInBytes ? PackError::InsufficientStorage : PackError::InternalError;
    }
    const int code = web.ResponseCode();
    // 503 gives InternalError, 404 gives PackUnavailable, and a code below 400 falls through to
    // NetworkError.
    if (code >= 500) return PackError::InternalError;
    if (code >= 400) return PackError::PackUnavailable;
    return PackError::NetworkError;  // no answer, a cut transfer or a timeout
}

PackError DesktopPackDelivery::MoveIntoPlace(const fs::path& partial, const fs::path& target, std::string& detail) {
    // Only whole, checked files are renamed into place, so the pack folder never shows half a file.
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // A rename does not copy between file systems; the partial folder lies under the same packs
    // folder as the target. Each step runs only if the one before left ec clear, so ec holds the
    // first failure.
    if (!ec) fs::rename(partial, target, ec);
    if (!ec) return PackError::NoError;
    detail = "cannot move a download into " + target.string() + ": " + ec.message();
    return ec == std::errc::no_space_on_device ? PackError::InsufficientStorage : PackError::InternalError;
}

}  // namespace engine
