#pragma once
#include <string>
#include <vector>

#include "content/TimelineSheet.h"

namespace storytest {

using Cells = std::vector<std::string>;

std::string JsonString(const std::string& text);

// A sheet export: rows of cells, the first the header.
std::string ExportText(const std::vector<Cells>& rows);

// The usual script header: every column a story script may have.
inline Cells ScriptHeader() {
    return {"#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"};
}

// A script table from rows written under ScriptHeader: event, delay, then the other cells.
Root::TimelineSheet Script(const std::vector<Cells>& rows, const std::string& name = "Script");

}  // namespace storytest
