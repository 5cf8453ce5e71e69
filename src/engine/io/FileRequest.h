#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/AsyncOperation.h"

namespace engine {

class World;

// What file and web requests hand back. Every accessor reads as empty (code 0) until IsDone(),
// so polling code never races the worker.
class DataRequest : public AsyncOperation {
public:
    bool Succeeded() const;
    // The body as received; it may hold any bytes, not only text. Bytes() views the same buffer.
    // An HTTP error status keeps the body the server sent with it.
    const std::string& Text() const;
    std::span<const std::byte> Bytes() const;
    // Why the request failed ("file not found", "HTTP 404", ...); empty on success.
    const std::string& Error() const;
    // The HTTP status (the last one received; 0 when no server answered). Local files answer
    // 200 (read), 404 (missing or not a regular file), 403 (no access) or 500 (read error).
    int ResponseCode() const;

protected:
    // Called once by the worker, as its last touch of the results.
    void Complete(bool succeeded, int code, std::string body, std::string error);

private:
    bool succeeded_ = false;
    int code_ = 0;
    std::string body_;
    std::string error_;
};

// Reads a whole local file on a worker thread. Dropping the last reference cancels a read
// between chunks and waits for the worker, so no thread outlives the request.
class FileRequest final : public DataRequest {
public:
    static std::shared_ptr<FileRequest> Read(std::filesystem::path path);
    // Reads inline instead of on a worker while `world` is current, until it ends: headless
    // runs use it so that the frame on which a read is seen done does not depend on thread
    // timing.
    static void SetSynchronous(World& world, bool synchronous);
    // The current world's switch (off without a world). Other inline-in-headless work (pack
    // downloads) follows it too.
    static bool Synchronous();
    ~FileRequest() override;
    FileRequest(const FileRequest&) = delete;
    FileRequest& operator=(const FileRequest&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit FileRequest(std::filesystem::path path);
    void Run();

    std::filesystem::path path_;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last: started after every other member exists
};

// An HTTP(S) GET through libcurl on a worker thread. Redirects are followed only to http and
// https, and no other scheme is ever fetched. Nothing is logged from the worker; Error() and
// SafeUrl() never hold user names, passwords, queries or fragments, so both are safe to log.
class WebRequest final : public DataRequest {
public:
    // timeoutSeconds bounds the whole transfer; zero or less means no limit. A body longer
    // than maxBytes (0: no limit) fails the request with no body, before it is all received.
    // A transfer that receives nothing for stallSeconds (whole seconds, at least one) ends
    // then, whatever time its timeout leaves.
    static constexpr double kStallSeconds = 15;
    static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = 10, size_t maxBytes = 0,
                                           double stallSeconds = kStallSeconds);
    // The same GET with the body written to `file` (created or emptied) as it arrives instead
    // of kept in Text(). A request that does not succeed removes the file before it is done.
    static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path file, double timeoutSeconds = 10,
                                                size_t maxBytes = 0, double stallSeconds = kStallSeconds);
    // Sets libcurl (and the TLS library under it) up on the calling thread, once per process.
    // Get and Download do it themselves; a class that starts requests from its own worker
    // thread calls this first from the main thread, because the TLS library keeps state of
    // the thread that set it up, which a worker would leak when it ends.
    static void InitTransport();
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Stops the transfer promptly; the request then finishes with the error "aborted".
    // No effect once done.
    void Abort();
    const std::string& SafeUrl() const { return safeUrl_; }
    // Body bytes received so far; readable at any time.
    uint64_t BytesReceived() const { return bytesReceived_.load(std::memory_order_relaxed); }
    // The body went over maxBytes (the request then failed).
    bool ExceededLimit() const { return IsDone() && exceededLimit_; }

    // The URL without credentials, query or fragment.
    static std::string RedactUrl(std::string_view url);

private:
    WebRequest(std::string url, double timeoutSeconds, size_t maxBytes, std::filesystem::path file, double stallSeconds);
    static std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);
    void Run();
    struct Transfer;  // the body as it arrives and libcurl's callbacks, kept out of this header

    std::string url_;
    std::string safeUrl_;
    double timeoutSeconds_;
    size_t maxBytes_;
    double stallSeconds_;
    std::filesystem::path file_;  // empty: the body stays in memory
    std::atomic<uint64_t> bytesReceived_{0};
    bool exceededLimit_ = false;  // written by the worker before Finish()
    void* multi_ = nullptr;  // CURLM*, kept so Abort() can wake the worker's poll
    std::atomic<bool> aborted_{false};
    std::thread worker_;  // last: started after every other member exists
};

}  // namespace engine
