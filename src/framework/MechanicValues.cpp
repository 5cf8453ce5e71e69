/*
 * Fills a mechanic's float fields from the master-values sheets. The game-wide sheet is applied
 * before the mechanic's own, so the second pass overwrites the first in both the fields and the
 * rest map. A row is matched to a field by exact name.
 */
#include "framework/MechanicValues.h"

#include "content/MasterValuesSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/ROOT_DebugManager.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"

namespace Mechanics {

void MechanicValues::SetDefaultValuesFromMasterValues(MechanicsEnum mechanic, MechanicValues* values,
                                                      RestOfMasterValuesMap* rest) {
    if (!values || !rest) return;
    Root::IAppRoot* main = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* mainSheets = main ? main->MainSpreadSheet() : nullptr;
    if (const Root::MasterValuesSheet* game = mainSheets ? mainSheets->GameMasterValuesSheet() : nullptr)
        ApplyMasterValues(*game, *values, *rest);
    // Peeks, so that asking for values does not create an empty model for a mechanic that has
    // none.
    MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(mechanic);
    const MechanicConfigSpreadsheet* document = model ? model->ConfigSpreadsheet.get() : nullptr;
    if (const Root::MasterValuesSheet* own = document ? document->MasterValuesSheet() : nullptr)
        ApplyMasterValues(*own, *values, *rest);
}

void MechanicValues::ApplyMasterValues(const Root::MasterValuesSheet& sheet, MechanicValues& values,
                                       RestOfMasterValuesMap& rest) {
    // The entries point into the values object, so writing through them changes it directly.
    std::vector<Field> fields = values.Fields();
    for (const auto& [name, text] : sheet.rows) {
        float* field = nullptr;
        for (const Field& f : fields)
            if (f.name == name) field = f.value;
        if (!field) {
            rest[std::string(name)] = text;
            continue;
        }
        float read = *field;
        // The current value is the fallback: if the game's row set 5 and the mechanic's row reads
        // "abc", the field stays 5.
        if (sheet.TryGetValue(name, read, *field)) *field = read;
        else Root::ROOT_DebugManager::LogSheetWarning(sheet.sheetName, "Not a number, default kept",
                                                     std::string(name) + " = " + std::string(text));
    }
}

}  // namespace Mechanics
