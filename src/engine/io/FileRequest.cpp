/*
 * Reads local files and fetches web addresses on worker threads, handing both back through the
 * same polled result. Each started worker runs on a raw pointer to its request, fills in the
 * outcome through Complete, and touches no result afterwards. The plain result fields need no lock
 * because the accessors look at them only once IsDone() holds. Both destructors raise an atomic
 * stop flag and join the worker, so the members it uses outlive it. A web transfer runs on a curl
 * multi handle, which lets another thread interrupt its wait.
 */
#include "engine/io/FileRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>

#include "engine/core/World.h"

namespace engine {

// ---- DataRequest ----

namespace {
// The accessors return references, so the empty answer must be an object that outlives the call.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool DataRequest::Succeeded() const { return IsDone() && succeeded_; }
const std::string& DataRequest::Text() const { return IsDone() ? body_ : EmptyString(); }
const std::string& DataRequest::Error() const { return IsDone() ? error_ : EmptyString(); }
int DataRequest::ResponseCode() const { return IsDone() ? code_ : 0; }

// The span points into the request's own body and is valid only while the request lives.
std::span<const std::byte> DataRequest::Bytes() const {
    const std::string& text = Text();
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

// Finish() must stay last: it lets readers in, and the four fields are not atomic.
void DataRequest::Complete(bool succeeded, int code, std::string body, std::string error) {
    succeeded_ = succeeded;
    code_ = code;
    body_ = std::move(body);
    error_ = std::move(error);
    Finish();
}

// ---- FileRequest ----

namespace {
// A world's choice of inline reads; asked for from the main thread only, as reads start there.
struct SynchronousReads {
    explicit SynchronousReads(World&) {}
    bool on = false;
};
}  // namespace

void FileRequest::SetSynchronous(World& world, bool synchronous) { world.Module<SynchronousReads>().on = synchronous; }

// A world on which SetSynchronous was never called reads as off.
bool FileRequest::Synchronous() {
    World* world = World::CurrentOrNull();
    const SynchronousReads* reads = world ? world->FindModule<SynchronousReads>() : nullptr;
    return reads && reads->on;
}

std::shared_ptr<FileRequest> FileRequest::Read(std::filesystem::path path) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<FileRequest> request(new FileRequest(std::move(path)));
    if (Synchronous()) {
        // The request is already done when the caller gets it, and it has no thread to join.
        request->Run();
        return request;
    }
    // The worker borrows the request; the destructor joins it before any member goes away.
    request->worker_ = std::thread([raw = request.get()] { raw->Run(); });
    return request;
}

FileRequest::FileRequest(std::filesystem::path path) : path_(std::move(path)) {}

FileRequest::~FileRequest() {
    // Relaxed order is enough, as the flag guards no other data and the join does the
    // synchronising.
    cancelled_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void FileRequest::Run() {
    // Non-blocking open so a FIFO placed where a file should be cannot hang the worker.
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Copied at once, since later calls may overwrite errno.
        int err = errno;
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist
        // either.
        if (err == ENOENT || err == ENOTDIR) return Complete(false, 404, {}, "file not found");
        if (err == EACCES || err == EPERM) return Complete(false, 403, {}, "permission denied");
        return Complete(false, 500, {}, std::string("cannot open file: ") + std::strerror(err));
    }
    // Closes the descriptor on every way out below, exceptions included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return Complete(false, 500, {}, std::string("cannot read file: ") + std::strerror(errno));
    // Opening a directory or a FIFO for reading can succeed, so the type is checked afterwards, on
    // the descriptor itself rather than on a path that may have changed meanwhile.
    if (!S_ISREG(info.st_mode)) return Complete(false, 404, {}, "not a file");

    // An exception that left a worker's thread function would end the process; a failed allocation
    // for a huge file becomes an error result instead.
    try {
        // Only a hint for the reservation and the progress; the loop reads until end of file. With
        // 4 MiB expected, a full first chunk gives 0.25, and a reported size of 0 gives no
        // progress at all.
        const size_t expected = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
        std::string body;
        body.reserve(expected);
        // The chunk size also sets how often cancellation is noticed: at most 1 MiB is read
        // between two checks.
        constexpr size_t kChunk = 1 << 20;
        std::string chunk(kChunk, '\0');
        for (;;) {
            if (cancelled_.load(std::memory_order_relaxed)) return Complete(false, 0, {}, "cancelled");
            ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return Complete(false, 500, {}, std::string("cannot read file: ") + std::strerror(errno));
            }
            if (n == 0) break;
            body.append(chunk.data(), static_cast<size_t>(n));
            // The file may grow while read; progress stays short of done until Complete.
            if (expected > 0) SetProgress(std::min(0.99f, static_cast<float>(body.size()) / static_cast<float>(expected)));
        }
        Complete(true, 200, std::move(body), {});
    } catch (const std::exception& e) {
        Complete(false, 500, {}, std::string("cannot read file: ") + e.what());
    }
}

// ---- WebRequest ----

namespace {

void InitCurlOnce() {
    // curl_global_init is not thread-safe, so it runs once before any worker can touch curl.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The parts of a URL that may carry secrets: user info, query and fragment.
struct UrlParts {
    // Scheme, host, port and path, joined again without the parts below.
    std::string safe;
    std::string userInfo;
    std::string query;
    std::string fragment;
};

// Cuts from the left: scheme, authority, then the rest. "u:p@host/a?k=v#t" gives safe "host/a",
// user info "u:p", query "k=v" and fragment "t"; the separators are dropped.
UrlParts SplitUrl(std::string_view url) {
    UrlParts parts;
    size_t start = 0;
    size_t scheme = url.find("://");
    if (scheme != std::string_view::npos && scheme < url.find_first_of("/?#@")) {
        start = scheme + 3;
        parts.safe.append(url.substr(0, start));
    }
    size_t authorityEnd = std::min(url.find_first_of("/?#", start), url.size());
    std::string_view authority = url.substr(start, authorityEnd - start);
    // The last '@' ends the user info, so a password that holds one is removed whole: "u:p@q@host"
    // leaves "host".
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
        parts.userInfo = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    parts.safe.append(authority);

    std::string_view rest = url.substr(authorityEnd);
    // The fragment goes first because a '?' after '#' belongs to it: "a#b?c" has the fragment
    // "b?c" and no query.
    size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        parts.fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        parts.query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    parts.safe.append(rest);
    return parts;
}

// curl's detail text may quote the URL or a redirect target; keep it only when it cannot leak.
bool DetailIsSafe(std::string_view detail, const UrlParts& parts) {
    if (detail.find("://") != std::string_view::npos) return false;
    for (const std::string* secret : {&parts.userInfo, &parts.query, &parts.fragment}) {
        // Empty parts are skipped, as an empty string is found in every text and would reject
        // every detail.
        if (!secret->empty() && detail.find(*secret) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

// Lives on Run's stack while curl holds pointers to it, so the easy handle must be cleaned up
// before Run returns.
struct WebRequest::Transfer {
    WebRequest* request = nullptr;
    std::string body;
    int fd = -1;  // the body goes here instead of into `body` when set
    // Kept because curl itself reports only a general write error, without the system's reason.
    int writeErrno = 0;
    size_t received = 0;
    size_t maxBytes = 0;
    bool tooLarge = false;

    // Runs on the worker inside curl_multi_perform. Returning anything but the byte count offered
    // makes curl fail the transfer, so each refusal first notes its reason for Run to report.
    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Compares with the room left, since received + bytes could overflow. With a limit of 100
        // and 90 received, 10 more bytes pass and 11 do not; the min keeps the subtraction from
        // wrapping.
        if (transfer->maxBytes > 0 && bytes > transfer->maxBytes - std::min(transfer->received, transfer->maxBytes)) {
            transfer->tooLarge = true;
            return 0;  // curl stops the transfer with a write error
        }
        if (transfer->fd >= 0) {
            // A write may take fewer bytes than asked, so it goes on from where the last one
            // stopped.
            for (size_t written = 0; written < bytes;) {
                ssize_t n = ::write(transfer->fd, data + written, bytes - written);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    // A write of zero bytes sets no errno, so EIO stands in for it.
                    transfer->writeErrno = n < 0 ? errno : EIO;
                    return 0;
                }
                written += static_cast<size_t>(n);
            }
        } else {
            transfer->body.append(data, bytes);
        }
        transfer->received += bytes;
        transfer->request->bytesReceived_.store(transfer->received, std::memory_order_relaxed);
        return bytes;
    }
    // The total is 0 while the length is unknown, and progress then stays as it was. A nonzero
    // return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Run reports as an abort.
    static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* request = static_cast<WebRequest*>(user);
        if (total > 0) {
            request->SetProgress(std::min(0.99f, static_cast<float>(static_cast<double>(now) / static_cast<double>(total))));
        }
        return request->aborted_.load(std::memory_order_relaxed) ? 1 : 0;
    }
};

std::string WebRequest::RedactUrl(std::string_view url) { return SplitUrl(url).safe; }

void WebRequest::InitTransport() { InitCurlOnce(); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds, size_t maxBytes, double stallSeconds) {
    return Start(std::shared_ptr<WebRequest>(new WebRequest(std::move(url), timeoutSeconds, maxBytes, {}, stallSeconds)));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path file, double timeoutSeconds,
                                                 size_t maxBytes, double stallSeconds) {
    // Run takes an empty path to mean "keep the body in memory", so it has to be refused here. The
    // request comes back already done, with no worker.
    if (file.empty()) {
        std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), timeoutSeconds, maxBytes, {}, stallSeconds));
        request->Complete(false, 0, {}, "no file to download into");
        return request;
    }
    return Start(std::shared_ptr<WebRequest>(
        new WebRequest(std::move(url), timeoutSeconds, maxBytes, std::move(file), stallSeconds)));
}

std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<WebRequest> request) {
    InitCurlOnce();
    // Created before the thread starts, so the worker and Abort() both see a pointer that no
    // longer changes.
    request->multi_ = curl_multi_init();
    if (!request->multi_) {
        request->Complete(false, 0, {}, "cannot start a web request");
        return request;
    }
    request->worker_ = std::thread([raw = request.get()] { raw->Run(); });
    return request;
}

// Members initialise in the order of their declaration, so url_ must stay declared before
// safeUrl_, which is computed from it.
WebRequest::WebRequest(std::string url, double timeoutSeconds, size_t maxBytes, std::filesystem::path file,
                       double stallSeconds)
    : url_(std::move(url)),
      safeUrl_(RedactUrl(url_)),
      timeoutSeconds_(timeoutSeconds),
      maxBytes_(maxBytes),
      stallSeconds_(stallSeconds),
      file_(std::move(file)) {}

// The order matters: the worker uses the multi handle until it returns, so the join comes before
// the cleanup.
WebRequest::~WebRequest() {
    Abort();
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // Set before the wakeup, so that a worker roused from its poll finds the flag at the top of
    // its loop.
    aborted_.store(true, std::memory_order_relaxed);
    // The multi handle lives until the destructor, after the worker has been joined.
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Performs the whole transfer on the worker: opens the target file if there is one, sets up the
// easy handle, drives it until it ends or is stopped, then turns the outcome into one result. Once
// the file is open, every exit must go through `done`, which closes it and removes it on failure.
void WebRequest::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    Transfer transfer;
    transfer.request = this;
    transfer.maxBytes = maxBytes_;
    if (!file_.empty()) {
        // An existing file is emptied before anything is fetched, so its old content is gone even
        // when the request fails.
        transfer.fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (transfer.fd < 0) return Complete(false, 0, {}, std::string("cannot write file: ") + std::strerror(errno));
    }
    // The file is whole and on disk when a download succeeds, and gone when it does not.
    auto done = [&](bool succeeded, int code, std::string body, std::string error) {
        if (transfer.fd >= 0) {
            // Write errors may surface only when data is flushed, so a failed fsync turns a
            // finished download into a failure.
            if (succeeded && ::fsync(transfer.fd) != 0) {
                succeeded = false;
                error = std::string("cannot write file: ") + std::strerror(errno);
            }
            ::close(transfer.fd);
            if (!succeeded) ::unlink(file_.c_str());
        }
        // A plain bool, so it has to be stored before Complete lets readers in.
        exceededLimit_ = transfer.tooLarge;
        Complete(succeeded, code, std::move(body), std::move(error));
    };

    CURL* easy = curl_easy_init();
    if (!easy) return done(false, 0, {}, "cannot start a web request");
    // Must outlive the easy handle, which writes into it; it starts empty because curl does not
    // fill it on every failure.
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    // The version number packs major, minor and patch into a byte each, so 0x075500 is 7.85.0,
    // where the string options arrived. Redirects have a list of their own, so both are set.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used from worker threads
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "story-game");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // A declared length over the limit is refused before any of the body arrives.
    if (maxBytes_ > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Progress is off by default, and OnProgress would then not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (std::isfinite(timeoutSeconds_) && timeoutSeconds_ > 0) {
        // Curl reads 0 ms as no limit, so a tiny timeout is raised to 1: 0.0002 s would otherwise
        // become 0. The upper bound keeps the value within a 32-bit long.
        long ms = static_cast<long>(std::max(1.0, std::min(timeoutSeconds_ * 1000.0, 2.0e9)));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    // A body that stalls halfway would otherwise wait out the whole timeout.
    if (std::isfinite(stallSeconds_) && stallSeconds_ > 0) {
        // Less than one byte a second for the whole period ends the transfer. Curl takes whole
        // seconds, so 2.2 becomes 3 and 0.4 becomes 1; the longest period is a day.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::clamp(std::ceil(stallSeconds_), 1.0, 86400.0)));
    }

    CURLcode result = CURLE_OK;
    bool aborted = false;
    std::string failure;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        failure = "cannot start a web request";
    } else {
        // Starts at 1 so that the first perform happens; curl sets it to 0 once the transfer has
        // ended, well or badly.
        int running = 1;
        while (running > 0) {
            if (aborted_.load(std::memory_order_relaxed)) {
                aborted = true;
                break;
            }
            CURLMcode mc = curl_multi_perform(multi, &running);
            // Sleeps until there is socket activity, a wakeup from Abort(), or a second has
            // passed. It is skipped when the transfer has just ended, as there is nothing left to
            // wait for.
            if (mc == CURLM_OK && running > 0) mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
            if (mc != CURLM_OK) {
                failure = curl_multi_strerror(mc);
                break;
            }
        }
        int left = 0;
        // The transfer's own result arrives only as a message and must be read before the handle
        // is removed. After an early break there may be none and `result` stays CURLE_OK, which is
        // why `aborted` and `failure` are kept apart.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
        }
        curl_multi_remove_handle(multi, easy);
    }
    long code = 0;
    // Must be read before the cleanup; the code stays 0 when no server answered.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(easy);

    // From here the most specific cause is tested first. A full disk and an oversized body both
    // reach curl as the same write error, so their own notes are looked at before the general
    // result.
    if (aborted || result == CURLE_ABORTED_BY_CALLBACK) return done(false, 0, {}, "aborted");
    if (transfer.writeErrno != 0)
        return done(false, static_cast<int>(code), {}, std::string("cannot write file: ") + std::strerror(transfer.writeErrno));
    // A body refused for its declared length never reached OnWrite, so the flag is set here for
    // ExceededLimit().
    if (result == CURLE_FILESIZE_EXCEEDED) transfer.tooLarge = true;
    if (transfer.tooLarge)
        return done(false, static_cast<int>(code), {}, "answer larger than " + std::to_string(maxBytes_) + " bytes");
    if (!failure.empty()) return done(false, static_cast<int>(code), {}, failure);
    if (result != CURLE_OK) {
        std::string error = curl_easy_strerror(result);
        std::string_view more = detail;
        if (!more.empty() && DetailIsSafe(more, SplitUrl(url_))) {
            // Avoids saying the same thing twice: a detail that already contains the general text
            // replaces it, any other is added after a colon.
            error = more.find(error) != std::string_view::npos ? std::string(more) : error + ": " + std::string(more);
        }
        return done(false, static_cast<int>(code), {}, error);
    }
    // To curl an HTTP error status is a completed transfer, so it is sorted out here. The answer's
    // body is kept for Get; for a download it went into the file, which `done` removes.
    if (code >= 400) return done(false, static_cast<int>(code), std::move(transfer.body), "HTTP " + std::to_string(code));
    done(true, static_cast<int>(code), std::move(transfer.body), {});
}

}  // namespace engine
