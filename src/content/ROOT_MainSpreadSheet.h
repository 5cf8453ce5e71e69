#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CutscenesSpreadSheet.h"
#include "content/DictionarySheet.h"
#include "content/LocationsSheet.h"
#include "content/MasterValuesSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/SpreadSheet.h"

namespace Root {

class ROOT_MainConfig;

// The main document: the other documents, locations, navigation pages, story levels,
// game-wide master values, tutorials and resources. Tables are read-only once loaded.
class ROOT_MainSpreadSheet : public SpreadSheet {
public:
    // Sheet names come from the main configuration; without one, from its defaults.
    explicit ROOT_MainSpreadSheet(std::string id, const ROOT_MainConfig* config = nullptr);
    ~ROOT_MainSpreadSheet() override;

    std::string Name() const override { return name_; }
    // Requests the seven sheets at once, waits for all (looking every fourth frame) and
    // builds the tables in order, then loads the cutscene document. A missing file leaves its
    // table empty, with its reports.
    engine::Routine LoadSheets() override;

    bool TryGetSpreadSheetId(const std::string& key, std::string& id) const;
    // Display names of the sheets whose file was missing, was no sheet export or gave an
    // invalid table.
    const std::vector<std::string>& UnreadableSheets() const { return unreadable_; }
    // Those of them without which start-up refuses to go on: the profile would be read
    // against a game without its levels. The master values and tutorials are not among them.
    const std::vector<std::string>& UnreadableSheetsNeededToStart() const { return unreadableNeeded_; }

    std::unique_ptr<DictionarySheet> SheetsHash;
    std::unique_ptr<ROOT_StoryLevelsSheet> StoryLevelsSheet;
    const Root::LocationsSheet* LocationsSheet() const { return locations_.get(); }
    const Root::NavbarSheet* NavbarSheet() const { return navbar_.get(); }
    const MasterValuesSheet* GameMasterValuesSheet() const { return _gameMasterValuesSheet.get(); }
    const ROOT_ResourcesSheet* ResourcesSheet() const { return _resourcesSheet.get(); }
    // The tutorial table is built by the tutorials from this text.
    const std::string& TutorialsSheetText() const { return _tutorialsSheetText; }
    const std::string& TutorialsSheetName() const { return tutorialsName_; }
    // The cutscene document's id from "Spreadsheets"; empty when the game has none.
    const std::string& CutscenesSpreadSheetId() const { return cutscenesId_; }
    // Always present once loaded: with an empty id (and no sheets) when the game has none.
    Root::CutscenesSpreadSheet* CutscenesSpreadSheet() const { return cutscenes_.get(); }

private:
    std::string name_;
    std::string spreadsheetsName_, resourcesName_, locationsName_, navbarsName_, storyLevelsName_, masterValuesName_,
        tutorialsName_, cutscenesKey_;
    std::unique_ptr<Root::LocationsSheet> locations_;
    std::unique_ptr<Root::NavbarSheet> navbar_;
    std::unique_ptr<MasterValuesSheet> _gameMasterValuesSheet;
    std::unique_ptr<ROOT_ResourcesSheet> _resourcesSheet;
    std::string _tutorialsSheetText;
    std::string cutscenesId_;
    std::unique_ptr<Root::CutscenesSpreadSheet> cutscenes_;
    std::vector<std::string> unreadable_;
    std::vector<std::string> unreadableNeeded_;
};

}  // namespace Root
