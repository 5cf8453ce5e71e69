#pragma once
// A private X server for tests that open a real window (in the test itself or in the game
// they run). Tests skip when Xvfb is not installed: scripts/packages.txt names it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testsupport {

// Allocations the X11, D-Bus and GL libraries make and keep for the process are not ours to
// free; leak checking looks away while a window is opened and drawn in this process. (A game
// run in a window by RunGame is not leak-checked for the same reason.)
struct ForeignLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    ForeignLeaksIgnored() { __lsan_disable(); }
    ~ForeignLeaksIgnored() { __lsan_enable(); }
#else
    ~ForeignLeaksIgnored() {}  // keeps the guard a used variable without the sanitizer
#endif
};

inline bool HaveXvfb() {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (std::filesystem::exists(std::string(dir) + "Xvfb")) return true;
    return false;
}

// An X server for the test's lifetime, on a display number of its own. The server is asked
// for a fixed number and the test waits for its socket: handing the number back through a
// pipe (-displayfd) failed now and then ("Cannot write display number"). A number another
// server holds makes this one exit, and the next number is tried.
class Xvfb {
public:
    Xvfb() {
        const int first = 200 + static_cast<int>(getpid() % 500);
        for (int n = first; n < first + 20 && display_.empty(); ++n) Start(n);
    }
    ~Xvfb() { Stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    // ":N", or empty when no server could be started.
    const std::string& Display() const { return display_; }

private:
    void Start(int number) {
        const std::string name = ":" + std::to_string(number);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        std::error_code ec;
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ec)) return;
        pid_ = fork();
        if (pid_ == 0) {
            // -noreset: a server resets as its last client leaves, and a window opened while it
            // does (a test's next one, on a loaded machine) finds no display.
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) return;
        // Up to ten seconds for the server to accept clients; an exit means the number was taken.
        for (int i = 0; i < 1000; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            if (std::filesystem::exists(socket, ec)) {
                display_ = name;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Stop();
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_;
};

// Sets DISPLAY (and clears WAYLAND_DISPLAY, so SDL takes X) while alive; puts both back after.
class DisplayScope {
public:
    explicit DisplayScope(const std::string& display) : display_(Saved("DISPLAY")), wayland_(Saved("WAYLAND_DISPLAY")) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    ~DisplayScope() {
        Restore("DISPLAY", display_);
        Restore("WAYLAND_DISPLAY", wayland_);
    }
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

private:
    struct Value {
        bool set;
        std::string text;
    };
    static Value Saved(const char* name) {
        const char* v = std::getenv(name);
        return {v != nullptr, v ? v : ""};
    }
    static void Restore(const char* name, const Value& v) {
        if (v.set) setenv(name, v.text.c_str(), 1);
        else unsetenv(name);
    }
    Value display_, wayland_;
};

// A test that opens windows in its own process: a private server named by DISPLAY for the
// whole test, with leak checking looking away. Skips when Xvfb is not installed.
class WindowTestOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
        server_.emplace();
        ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
        display_.emplace(server_->Display());
    }

private:
    ForeignLeaksIgnored ignore_;
    std::optional<Xvfb> server_;
    std::optional<DisplayScope> display_;  // last: gone before its server
};

}  // namespace testsupport
