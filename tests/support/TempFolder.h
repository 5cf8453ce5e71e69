#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace testsupport {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "game-test") {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
