/*
 * Runs a small HTTP server inside the test process, with helpers for building answers and for
 * keeping requests on the loopback interface. The constructor binds a port and starts one thread,
 * which takes connections in turn: it reads a request up to the blank line, records it, asks the
 * handler and sends the answer. The test's thread and the server's thread share the request list
 * under a mutex and the stop flag as an atomic. Destruction raises that flag, joins the thread and
 * only then closes the listener.
 */
#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Answers each connection on 127.0.0.1 with whatever the handler returns for the request;
// an empty answer holds the connection open, silent, until the server stops.
class LoopbackServer {
public:
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zeroed address asks for port 0, so the system picks a free port and getsockname
        // reads back which one. If any call fails, no thread starts and the port stays 0.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen on the loopback interface";
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    bool WaitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            // The 20 ms timeout bounds each wait, so a raised stop flag is noticed even when no
            // data ever arrives.
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(listener_)) {
            int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request;
            char buffer[4096];
            // Reading ends with the header's blank line, so body bytes are recorded only if they
            // arrived in the same reads.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
                ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            {
                // Recorded before the handler runs, so a client that has its answer already finds
                // its request in Requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            std::string answer = handler_(request);
            // The only serving thread waits here, so later connections get no answer once one is
            // held silent.
            if (answer.empty()) {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            for (size_t sent = 0; sent < answer.size();) {
                // send may take only part of the answer, hence the loop; MSG_NOSIGNAL turns a
                // client that hung up into an error instead of a SIGPIPE that would end the test
                // process.
                ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// Extra headers must each end in "\r\n", since the blank line follows them directly. Body "hi"
// gives Content-Length: 2.
inline std::string Response(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           headers + "\r\n" + body;
}

// A port nothing listens on: bound for a moment to learn a free number, then released.
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A proxy from the environment would send loopback requests elsewhere.
inline void DropProxySettings() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
}

}  // namespace testsupport
