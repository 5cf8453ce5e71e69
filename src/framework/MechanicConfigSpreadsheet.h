#pragma once
#include <memory>
#include <string>

#include "content/BalanceSheet.h"
#include "content/LocationsSheet.h"
#include "content/MasterValuesSheet.h"
#include "content/SpreadSheet.h"

namespace Mechanics {

// A mechanic's configuration document: master values, balance, tutorials and locations.
// Mechanics name their documents through Name and add sheets by overriding LoadSheets,
// running this LoadSheets first.
class MechanicConfigSpreadsheet : public Root::SpreadSheet {
public:
    static inline const std::string MECHANIC_SHEETS_KEY_POSTFIX = "_Config";

    MechanicConfigSpreadsheet() = default;
    explicit MechanicConfigSpreadsheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

    // The name under which the main spreadsheet's "Spreadsheets" sheet lists the document.
    static std::string GetSheetsKey(const std::string& mechanicKey) { return mechanicKey + MECHANIC_SHEETS_KEY_POSTFIX; }

    // Requests the four sheets at once, waits for all (looking every fourth frame) and builds
    // them together. Master values are always built, from whatever text arrived; the others
    // only when their request succeeded. The document must outlive the routine.
    engine::Routine LoadSheets() override;

    // False when the document has no Locations sheet or the sheet has no row for the location.
    virtual bool HasLocationsRow(const std::string& location) const;

    const Root::MasterValuesSheet* MasterValuesSheet() const { return masterValuesSheet_.get(); }
    const Root::BalanceSheet* BalanceSheet() const { return balanceSheet_.get(); }
    const Root::LocationsSheet* LocationsSheet() const { return locationsSheet_.get(); }
    // The tutorials build their table from this text; empty when the sheet did not load.
    const std::string& TutorialsSheetText() const { return tutorialsSheetText_; }
    bool HasTutorialsSheet() const { return hasTutorialsSheet_; }
    const std::string& TutorialsSheetName() const { return tutorialsSheetName_; }

protected:
    void SetMasterValuesSheet(std::unique_ptr<Root::MasterValuesSheet> sheet) { masterValuesSheet_ = std::move(sheet); }
    void SetBalanceSheet(std::unique_ptr<Root::BalanceSheet> sheet) { balanceSheet_ = std::move(sheet); }
    void SetLocationsSheet(std::unique_ptr<Root::LocationsSheet> sheet) { locationsSheet_ = std::move(sheet); }
    void SetTutorialsSheet(std::string name, std::string text, bool loaded) {
        tutorialsSheetName_ = std::move(name);
        tutorialsSheetText_ = std::move(text);
        hasTutorialsSheet_ = loaded;
    }

private:
    std::unique_ptr<Root::MasterValuesSheet> masterValuesSheet_;
    std::unique_ptr<Root::BalanceSheet> balanceSheet_;
    std::unique_ptr<Root::LocationsSheet> locationsSheet_;
    std::string tutorialsSheetName_;
    std::string tutorialsSheetText_;
    bool hasTutorialsSheet_ = false;
};

}  // namespace Mechanics
