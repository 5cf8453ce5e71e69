/*
 * Turns rows of cells into the JSON text a timeline sheet is read from, so tests can write scripts
 * inline. Script puts the header row first, ExportText lays out the nested arrays and JsonString
 * quotes each cell.
 */
#include "StoryTestSupport.h"

#include <cstdio>

namespace storytest {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ExportText(const std::vector<Cells>& rows) {
    std::string out = "{\"values\": [";
    for (size_t r = 0; r < rows.size(); ++r) {
        // The first row has index 0 and so gets no comma; no rows at all gives an empty values
        // array.
        out += r ? ", [" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) out += (c ? ", " : "") + JsonString(rows[r][c]);
        out += "]";
    }
    return out + "]}";
}

Root::TimelineSheet Script(const std::vector<Cells>& rows, const std::string& name) {
    std::vector<Cells> all{ScriptHeader()};
    all.insert(all.end(), rows.begin(), rows.end());
    return Root::TimelineSheet(ExportText(all), name);
}

}  // namespace storytest
