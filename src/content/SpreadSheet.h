#pragma once
#include <string>

#include "engine/core/Routine.h"

namespace Root {

// A document of several sheets, addressed by its spreadsheet id (the folder of its exports).
class SpreadSheet {
public:
    SpreadSheet() = default;
    explicit SpreadSheet(std::string id) : _spreadsheetId(std::move(id)) {}
    virtual ~SpreadSheet() = default;
    SpreadSheet(const SpreadSheet&) = delete;
    SpreadSheet& operator=(const SpreadSheet&) = delete;

    // The document's display name.
    virtual std::string Name() const = 0;
    // Requests and builds the document's sheets.
    virtual engine::Routine LoadSheets() = 0;

    // Runs LoadSheets to its end; a blank id is reported and leaves the document not loaded.
    // The document must outlive the routine.
    engine::Routine Load();

    const std::string& SpreadsheetId() const { return _spreadsheetId; }
    bool IsLoaded() const { return isLoaded; }

protected:
    std::string _spreadsheetId;
    bool isLoaded = false;
};

}  // namespace Root
