/*
 * Serves a folder's files over loopback HTTP and bends chosen answers into faults, so a test can
 * see how a client copes. An accept loop on its own thread gives each connection a thread, which
 * reads one request header, builds the whole answer as a string, sends it and closes. Faults act
 * at two points: some change or delay the answer while it is built, others shape how it is sent.
 * The fault table, the request log and the connection threads share one mutex, and an atomic flag
 * ends the waiting loops.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/io/Paths.h"
#include "support/LoopbackServer.h"

namespace testsupport {

namespace {

// "GET /a%20b/c?x HTTP/1.1" -> "/a b/c"; empty when the request line is not one.
std::string RequestPath(const std::string& request) {
    const size_t firstSpace = request.find(' ');
    if (firstSpace == std::string::npos) return {};
    const size_t secondSpace = request.find(' ', firstSpace + 1);
    if (secondSpace == std::string::npos) return {};
    std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Without a query or fragment the search gives npos, and substr then keeps the whole target.
    target = target.substr(0, target.find_first_of("?#"));
    std::string path;
    for (size_t i = 0; i < target.size(); ++i) {
        // Only a '%' with two hex digits after it is decoded: "%20" becomes byte 32 and the index
        // skips both digits. Any other '%' is kept as it stands.
        if (target[i] == '%' && i + 2 < target.size() && std::isxdigit(static_cast<unsigned char>(target[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
            path.push_back(static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            path.push_back(target[i]);
        }
    }
    return path;
}

// The caller chooses the announced length, so it can be larger than the body that follows.
std::string Header(const std::string& status, size_t length) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

// True when the client has closed its side (or the connection broke).
bool ClientLeft(int connection) {
    // A zero timeout makes this a glance, not a wait. Peeking leaves unread bytes in the socket,
    // and such bytes mean the client is still there.
    pollfd p{connection, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    char byte;
    return recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

void SendAll(int connection, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

HttpTestServer::HttpTestServer(std::filesystem::path root) : root_(std::move(root)) {
    DropProxySettings();
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left 0 so the system picks a free one; getsockname then reads back which.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "cannot listen on the loopback interface";
        return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_.store(true);
    // The acceptor is joined first, so no connection thread can be added after the list is taken.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // Joined without the lock: a connection thread still needs the mutex in Answer, and holding it
    // here would deadlock.
    for (std::thread& connection : connections) connection.join();
    if (listener_ >= 0) close(listener_);
}

std::string HttpTestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpTestServer::SetFault(const std::string& path, Fault fault, size_t bytes, double seconds) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier fault for the same path and stays until cleared. The key must be the
    // decoded path without its query.
    faults_[path] = FaultSpec{fault, bytes, seconds};
}

void HttpTestServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

int HttpTestServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(paths_.begin(), paths_.end(), path));
}

int HttpTestServer::RequestCountUnder(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(paths_.begin(), paths_.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; }));
}

std::vector<std::string> HttpTestServer::RequestedPaths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void HttpTestServer::Accept() {
    while (!stopping_.load()) {
        pollfd p{listener_, POLLIN, 0};
        // The short timeout lets the loop notice the stop flag even when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until the destructor joins them.
        connections_.emplace_back([this, connection] { Serve(connection); });
    }
}

void HttpTestServer::Serve(int connection) {
    std::string request;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_.load() && std::chrono::steady_clock::now() < deadline) {
        pollfd p{connection, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // A connection that closes, stalls for 10 seconds or is stopped before its header is complete
    // gets no answer and is not logged.
    if (request.find("\r\n\r\n") != std::string::npos) {
        FaultSpec fault;
        const std::string answer = Answer(RequestPath(request), connection, fault);
        if (fault.fault == Fault::Throttle) SendSlowly(connection, answer, fault);
        else SendAll(connection, answer);
        if (fault.fault == Fault::StallAfter) Hold(connection, fault.seconds);
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}

void HttpTestServer::Hold(int connection, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Also watches the stop flag, so a long hold does not delay the destructor.
    while (!stopping_.load() && !ClientLeft(connection) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The header at once, then the body piece by piece, so a client sees it arrive over time.
void HttpTestServer::SendSlowly(int connection, const std::string& answer, const FaultSpec& fault) {
    const size_t bodyAt = answer.find("\r\n\r\n") + 4;
    // At least one byte, or the loop below would never advance.
    const size_t piece = std::max<size_t>(fault.bytes, 1);
    SendAll(connection, answer.substr(0, bodyAt));
    for (size_t at = bodyAt; at < answer.size() && !stopping_.load() && !ClientLeft(connection); at += piece) {
        // No pause before the first piece: 10 body bytes in pieces of 4 go out as 4, 4 and 2 with
        // two pauses.
        if (at > bodyAt) std::this_thread::sleep_for(std::chrono::duration<double>(fault.seconds));
        SendAll(connection, answer.substr(at, piece));
    }
}

std::string HttpTestServer::Answer(const std::string& path, int connection, FaultSpec& fault) {
    {
        std::lock_guard lock(mutex_);
        paths_.push_back(path);
        // Copied out so the lock is free during holds and file reads; without an entry the
        // caller's default, None, remains.
        if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    }
    // Decided before the file lookup, so these two also work for "/" and for paths with no file.
    if (fault.fault == Fault::NotFound) return Header("404 Not Found", 9) + "not found";
    if (fault.fault == Fault::ServerError) return Header("500 Internal Server Error", 5) + "error";
    if (fault.fault == Fault::Delay) Hold(connection, fault.seconds);

    if (path == "/") return Header("200 OK", 2) + "ok";
    // The empty check comes first because substr(1) on an empty view throws.
    const auto file = path.empty() ? std::nullopt : engine::Paths::JoinInside(root_, std::string_view(path).substr(1));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return Header("404 Not Found", 9) + "not found";
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    std::string bytes = body.str();

    switch (fault.fault) {
        case Fault::CutAfter:
        case Fault::StallAfter:
            // The header announces the full size while the body may be shorter: with 100 bytes
            // asked of a 40-byte file, all 40 are sent.
            return Header("200 OK", bytes.size()) + bytes.substr(0, std::min(fault.bytes, bytes.size()));
        case Fault::Tamper:
            // push_back, not = "x": GCC 12 at -O3 reports a false overflow in the copy.
            if (bytes.empty()) bytes.push_back('x');
            // XOR with a nonzero value is sure to change the byte; in a 5-byte file it is the one
            // at index 2.
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
            return Header("200 OK", bytes.size()) + bytes;
        // Delay has already waited by now, and Throttle is applied by Serve when sending, so both
        // take the unchanged file.
        default:
            return Header("200 OK", bytes.size()) + bytes;
    }
}

}  // namespace testsupport
