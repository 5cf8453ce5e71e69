#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/ROOT_LevelsSheet.h"
#include "engine/core/GameObject.h"
#include "framework/IMainManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_ObjectiveSheet.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace MergeTest {

// The merge main manager as far as the objectives read it: the locations' levels sheets.
class LevelsOnlyMainManager : public engine::Object, public Mechanics::IMainManager {
public:
    bool AreSheetsLoaded() const override { return true; }
    engine::Routine LoadLocation() override { return {}; }
    const Mechanics::LocationsLevelsMap& LocationsLevels() const override { return levels; }
    void SetLocationsLevels(Mechanics::LocationsLevelsMap l) override { levels = std::move(l); }
    Mechanics::MechanicConfigSpreadsheet* ConfigSpreadsheet() const override { return nullptr; }
    engine::Routine ReloadSheets() override { return {}; }
    Mechanics::LocationsLevelsMap levels;
};

// The columns of a location's levels sheet that name objectives.
inline std::vector<std::string> LevelsHeader() {
    return {"#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#Goal",
            "#Goal_params", "#SO1", "#so1_params", "#SO2", "#so2_params", "#SO3", "#so3_params"};
}

// A levels row: the level id and its four objective columns with their parameters.
inline std::vector<std::string> LevelsRow(const std::string& level, std::vector<std::string> objectives) {
    std::vector<std::string> row{level, "1", "", "0", "", "0", "0", "0"};
    objectives.resize(8);
    row.insert(row.end(), objectives.begin(), objectives.end());
    return row;
}

// The shipped Objectives sheet's texts for the kinds the tests use.
inline std::string SampleObjectiveTexts() {
    return Export({{"#name", "#display_name", "#description_without_param", "#description_with_param"},
                   {"CREATE", "Create", "Make new pieces", "Make these pieces"},
                   {"MERGE", "Merge", "Merge any pieces", "Merge these pieces"},
                   {"MERGE_5", "Merge five", "Merge five or more pieces at once", "Merge five or more of these at once"},
                   {"UNLOCK", "Unlock", "Unlock locked pieces", "Unlock these pieces"},
                   {"COLLECT", "Collect", "Collect coins", "Collect these coins"},
                   {"CATCH_FLYING_OBJECTS", "Catch", "Catch what flies by", "Catch these"}});
}

// Installs the levels sheet of one location and the Objectives sheet on the merge model; the
// caller keeps the returned manager alive while the model points at it.
inline std::unique_ptr<LevelsOnlyMainManager> UseObjectiveSheets(const std::string& location,
                                                                  std::vector<std::vector<std::string>> levelRows) {
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    auto main = std::make_unique<LevelsOnlyMainManager>();
    levelRows.insert(levelRows.begin(), LevelsHeader());
    main->levels[location] = std::make_shared<Root::ROOT_LevelsSheet>(Export(levelRows), location);
    model->MainManager.Set(main.get(), main.get());
    auto config = std::dynamic_pointer_cast<Merge::MRG_ConfigSpreadsheet>(model->ConfigSpreadsheet);
    if (!config) {
        config = std::make_shared<Merge::MRG_ConfigSpreadsheet>("merge-config");
        model->ConfigSpreadsheet = config;
    }
    config->Set(std::make_unique<Root::ROOT_ObjectiveSheet>(SampleObjectiveTexts(), "Objectives"));
    return main;
}

// A piece record of that id, as the bus passes it.
inline std::shared_ptr<Merge::MRG_NodeData> PieceNamed(const std::string& id) {
    auto piece = std::make_shared<Merge::MRG_NodeData>();
    piece->_mergeObjectData = Merge::MergeLevelDataSheetObjectData(id);
    return piece;
}

}  // namespace MergeTest
