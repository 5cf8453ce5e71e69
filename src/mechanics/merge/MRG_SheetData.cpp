/*
 * Builds a level's flying-object record out of the level's key and value settings. The type key
 * alone decides whether there is a record; gaps in the other keys are logged and filled with
 * defaults.
 */
#include "mechanics/merge/MRG_SheetData.h"

#include "content/ROOT_LevelSettings.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

std::optional<MRG_FlyingSheet::MRG_FlyingSheetData> MRG_FlyingSheet::FromLevelSettings(const Root::ROOT_LevelSettings& settings,
                                                                                       const MRG_PiecesSheet* pieces) {
    const auto& values = settings.Values();
    // Tells an absent key (no value) from one present but empty, and copies the text so that the
    // result does not depend on the settings.
    auto value = [&values](const std::string& key) -> std::optional<std::string> {
        auto it = values.find(std::string_view(key));
        if (it == values.end()) return std::nullopt;
        return std::string(it->second);
    };
    // A level without this key has no flying objects, which is normal and not logged.
    const std::optional<std::string> id = value(MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_TYPE);
    if (!id) return std::nullopt;
    MRG_FlyingSheetData data;
    data.id = *id;
    for (const std::string* key : {&MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED,
                                   &MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT,
                                   &MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY})
        if (!value(*key)) Root::ROOT_DebugManager::LogSheetError(settings.sheetName, "Missing flying object setting", *key);
    data.amount = value(MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT).value_or("");
    data.frequency = value(MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY).value_or("");
    int velocity = 0;
    // "12" gives 12; a missing or unreadable speed gives 0.
    data.velocity =
        Root::SheetReader::TryParseInt(value(MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED).value_or(""), velocity) ? velocity : 0;
    // Without a pieces sheet the id goes unchecked. With one, an unknown id or a piece of another
    // kind is only logged, and the record is returned all the same.
    if (pieces) {
        const MergePiecesSheetData* piece = pieces->GetMergePiecesSheetDataById(data.id);
        if (!piece) Root::ROOT_DebugManager::LogSheetError(settings.sheetName, "The flying object names no piece", data.id);
        else if (ParseObjectType(piece->type) != MRG_ObjectTypeEnum::FLYING)
            Root::ROOT_DebugManager::LogSheetError(settings.sheetName, "The flying object is no flying piece",
                                                   data.id + " (" + piece->type + ")");
    }
    return data;
}

}  // namespace Merge
