#pragma once
// Runs the built game (headless, or in a window) on the sample data and reads back what it
// wrote: its output and the CSV log under the save folder.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GameRun {
    int status = -1;
    std::string output;
};

// The game with these arguments, saving under folder/save; its output goes to folder/output.txt.
// Headless, or in a real window on `display` (an Xvfb server's, see Xvfb.h) when one is named.
// On the sample data unless another data folder is given.
inline GameRun RunGame(const std::filesystem::path& folder, const std::string& args, const std::string& display = {},
                       const std::string& data = GAME_TEST_DATA_DIR) {
    const std::filesystem::path out = folder / "output.txt";
    const std::string mode = display.empty() ? " --headless" : "";
    // The window's X11 and D-Bus libraries keep allocations for the process: no leak check there.
    const std::string env = display.empty() ? "" : "env -u WAYLAND_DISPLAY DISPLAY=" + display + " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";
    const std::string cmd = env + std::string(GAME_BINARY) + " --data " + data + mode + " --save-dir " +
                            (folder / "save").string() + " " + args + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out)};
}

// The opening of a script on a fresh save: the privacy policy and the new profile's name are
// answered when the game asks for them, and cost only time when it does not (at most 16 s of
// game time; the main menu is up by then). The policy shows about 7 s in, under the menu's
// fade-in, and takes a tap once that curtain has lifted, 1.5 s later. A level named with
// --level asks neither. Its lines are the script's first four.
inline constexpr const char* kFreshSavePreamble =
    "click-if PrivacyAcceptButton 10\n"
    "click-if NewProfileNameInput 3\n"
    "type Mia\n"
    "click-if NewProfileOkButton 3\n";
inline constexpr int kFreshSavePreambleLines = 4;

// Script lines that let one frame pass each, also while an open popup stops the game clock
// and no "wait" can pass: typed letters that no field takes.
inline std::string FrameLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "type .\n";
    return lines;
}

using LogLine = std::vector<std::string>;

// The CSV log's lines under folder/save/log, split at its separator.
inline std::vector<LogLine> LogLines(const std::filesystem::path& folder) {
    std::vector<LogLine> lines;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder / "save" / "log", ec)) {
        std::istringstream in(FileText(e.path()));
        for (std::string line; std::getline(in, line);) {
            LogLine cells;
            std::istringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ';');) cells.push_back(cell);
            lines.push_back(cells);
        }
    }
    return lines;
}

inline bool Has(const LogLine& line, const std::string& cell) { return std::find(line.begin(), line.end(), cell) != line.end(); }

// The first line at or after `from` holding the cell; lines.size() when none does.
inline size_t Find(const std::vector<LogLine>& lines, const std::string& cell, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (Has(lines[i], cell)) return i;
    return lines.size();
}

// The first line at or after `from` holding every one of the cells; lines.size() when none does.
inline size_t FindLine(const std::vector<LogLine>& lines, const std::vector<std::string>& cells, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (std::all_of(cells.begin(), cells.end(), [&](const std::string& c) { return Has(lines[i], c); })) return i;
    return lines.size();
}

// The core's saved record of a level in a slot read back from a run; null when there is none.
inline nlohmann::json LevelRecord(const nlohmann::json& slot, const std::string& id) {
    if (!slot.is_object() || !slot.contains("levelsDatas") || !slot["levelsDatas"].contains(id)) return nullptr;
    return slot["levelsDatas"][id]["_levelData"]["Item1"];
}

inline bool Flag(const nlohmann::json& record, const char* name) { return record.is_object() && record.value(name, false); }

// Where a run got to: its last log lines, for a failure message.
inline std::string Tail(const std::vector<LogLine>& lines, size_t count = 25) {
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        for (const std::string& cell : lines[i]) text += cell + ";";
        text += "\n";
    }
    return text;
}

}  // namespace testsupport
