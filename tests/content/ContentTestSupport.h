#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace content_test {

// What the logging facade received during one test: its error and warning lists, and the
// console lines. The CSV log goes to a scratch save folder.
class Reports {
public:
    Reports() : console_(true) {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }
    const std::vector<std::string>& Errors() const { return Root::ROOT_DebugManager::errorLog(); }
    const std::vector<std::string>& Warnings() const { return Root::ROOT_DebugManager::warningLog(); }
    std::vector<std::string> Console(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (auto& e : console_.Entries())
            if (e.level == level) out.push_back(e.message);
        return out;
    }
    void Clear() {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        console_.Clear();
    }

private:
    engine::LogCapture console_;
};

// A scratch folder, the world's data folder (its "save" folder the save folder) from now on.
// The folder is removed with the object; the world's folders end with the world.
class ScratchData {
public:
    ScratchData(engine::World& world, const std::string& name)
        : root_(std::filesystem::temp_directory_path() / ("content_test_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Paths& paths = engine::Paths::Of(world);
        paths.SetDataFolder(root_);
        paths.SetSaveFolder(root_ / "save");
    }
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Copies a folder of the sample data in.
    void CopyFromSample(const std::string& folder) const {
        std::filesystem::copy(std::filesystem::path(GAME_TEST_DATA_DIR) / folder, root_ / folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path root_;
};

}  // namespace content_test
