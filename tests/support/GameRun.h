#pragma once
// Runs the built game headless on the sample data and reads back what it wrote: its output
// and the CSV log under the save folder.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
inline GameRun RunGame(const std::filesystem::path& folder, const std::string& args) {
    const std::filesystem::path out = folder / "output.txt";
    const std::string cmd = std::string(GAME_BINARY) + " --data " GAME_TEST_DATA_DIR " --headless --save-dir " +
                            (folder / "save").string() + " " + args + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out)};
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

}  // namespace testsupport
