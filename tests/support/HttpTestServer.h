#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// An HTTP/1.1 server on 127.0.0.1 (ephemeral port) serving the files of a folder by GET, each
// connection on its own thread and closed after its answer. "/" answers 200, as a probe expects. Faults are set per request path
// ("/pack/file"). Every request is counted by its path, whatever it was answered.
class HttpTestServer {
public:
    enum class Fault {
        None,
        NotFound,     // 404
        ServerError,  // 500
        CutAfter,     // the full length is announced, `bytes` of the body are sent, then the connection closes
        Tamper,       // the file's bytes with one byte changed, same length (an empty file becomes one byte)
        Delay,        // the answer waits `seconds` (less if the client leaves) before it is sent
        StallAfter,   // as CutAfter, but the connection is then held open for `seconds` (less if the client leaves)
        Throttle,     // the whole file, sent `bytes` at a time with a pause of `seconds` before each further piece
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
    void Accept();
    void Serve(int connection);
    std::string Answer(const std::string& path, int connection, FaultSpec& fault);
    void Hold(int connection, double seconds);
    void SendSlowly(int connection, const std::string& answer, const FaultSpec& fault);

    const std::filesystem::path root_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, FaultSpec> faults_;
    std::vector<std::string> paths_;
    std::vector<std::thread> connections_;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;  // last: started after every other member exists
};

}  // namespace testsupport
