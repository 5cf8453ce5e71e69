#pragma once
// A run of the game that several tests read. CTest plays it once, as the setup entry
// SharedRun.NAME of the fixture NAME (tests/CMakeLists.txt), into a folder of its own under the
// build tree; the tests that require the fixture read what it left there: output, CSV log,
// stored profile and pictures. A test binary started by hand plays the run the first time a
// test asks for it when no earlier run is there.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "support/GameRun.h"

namespace testsupport {

// What a run left behind.
struct Played {
    GameRun run;
    std::vector<LogLine> lines;
    nlohmann::json slot;  // the stored profile of slot 0; null when there is none
};

// The stored profile of slot 0 under folder/save; null when there is none.
inline nlohmann::json StoredSlot(const std::filesystem::path& folder) {
    engine::SettingsStore store;
    if (!store.Open(folder / "save")) return nullptr;
    nlohmann::json slot = nlohmann::json::parse(store.GetString("PlayerProfile0"), nullptr, false);
    store.Close();
    return slot.is_discarded() ? nullptr : slot;
}

// The game with these arguments and input script (none when empty) in folder, as RunGame
// lays it out, read back.
inline Played PlayInto(const std::filesystem::path& folder, const std::string& args, const std::string& script = {},
                       const std::string& data = GAME_TEST_DATA_DIR) {
    std::filesystem::create_directories(folder / "save");
    std::string all = args;
    if (!script.empty()) {
        const std::filesystem::path file = folder / "script.txt";
        std::ofstream(file) << script;
        all += " --input-script " + file.string();
    }
    Played played;
    played.run = RunGame(folder, all, {}, data);
    played.lines = LogLines(folder);
    played.slot = StoredSlot(folder);
    return played;
}

// Where the shared run of this name is played.
inline std::filesystem::path SharedRunFolder(const std::string& name) {
    return std::filesystem::path(GAME_TEST_ARTEFACTS_DIR) / "runs" / name;
}

class SharedRun {
public:
    // makeData, when given, lays out the data folder the run plays on inside the run's folder
    // (a copy of the sample with a fixture's changes) and returns it.
    using DataMaker = std::function<std::filesystem::path(const std::filesystem::path& folder)>;
    SharedRun(std::string name, std::string args, std::string script = {}, DataMaker makeData = {})
        : name_(std::move(name)), args_(std::move(args)), script_(std::move(script)), makeData_(std::move(makeData)) {}

    std::filesystem::path Folder() const { return SharedRunFolder(name_); }

    // Plays it afresh over whatever an earlier run left. The stored profile is kept as
    // slot.json, so the tests that read it at once leave the settings store alone, and the
    // exit status is written last: a folder without one holds no finished run.
    Played Play() const {
        std::filesystem::remove_all(Folder());
        const std::string data = makeData_ ? makeData_(Folder()).string() : std::string(GAME_TEST_DATA_DIR);
        Played played = PlayInto(Folder(), args_, script_, data);
        std::ofstream(Folder() / "slot.json") << played.slot.dump();
        std::ofstream(Folder() / "status") << played.run.status;
        return played;
    }

    // What the run left; played first when no finished run is there.
    Played Read() const {
        if (!Finished()) return Play();
        Played played;
        played.run.status = std::stoi(FileText(Folder() / "status"));
        played.run.output = FileText(Folder() / "output.txt");
        played.lines = LogLines(Folder());
        played.slot = nlohmann::json::parse(FileText(Folder() / "slot.json"), nullptr, false);
        return played;
    }

    // A copy of its save folder in folder/save, log aside, for a test that plays on from it.
    void CopySaveTo(const std::filesystem::path& folder) const {
        namespace fs = std::filesystem;
        if (!Finished()) Play();
        fs::create_directories(folder / "save");
        for (const auto& entry : fs::directory_iterator(Folder() / "save")) {
            if (entry.path().filename() == "log") continue;
            fs::copy(entry.path(), folder / "save" / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

private:
    bool Finished() const { return std::filesystem::exists(Folder() / "status"); }

    std::string name_;
    std::string args_;
    std::string script_;
    DataMaker makeData_;
};

}  // namespace testsupport
