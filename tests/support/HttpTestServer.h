#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace testsupport {

// An HTTP/1.1 server on 127.0.0.1 (ephemeral port) serving the files of a folder by GET,
// one connection at a time, each closed after its answer. Faults are set per request path
// ("/pack/file"). Every request is counted by its path, whatever it was answered.
class HttpTestServer {
public:
    enum class Fault {
        None,
        NotFound,     // 404
        ServerError,  // 500
        CutAfter,     // the full length is announced, `bytes` of the body are sent, then the connection closes
        Tamper,       // the file's bytes with one byte changed, same length
        Delay,        // the answer waits `seconds` before it is sent
    };

    explicit HttpTestServer(std::filesystem::path root);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // http://127.0.0.1:<port>, no trailing slash.
    std::string BaseUrl() const;
    void SetFault(const std::string& path, Fault fault, size_t bytes = 0, double seconds = 0);
    void ClearFaults();

    int RequestCount(const std::string& path) const;
    // Requests whose path starts with the prefix ("/ab_default_assets/").
    int RequestCountUnder(const std::string& prefix) const;
    std::vector<std::string> RequestedPaths() const;

private:
    struct FaultSpec {
        Fault fault = Fault::None;
        size_t bytes = 0;
        double seconds = 0;
    };
    std::string Answer(const std::string& request);

    const std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, FaultSpec> faults_;
    std::vector<std::string> paths_;
    std::atomic<bool> stopping_{false};
    std::unique_ptr<LoopbackServer> server_;  // last: serves until the destructor stops it
};

}  // namespace testsupport
