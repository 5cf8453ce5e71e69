/*
 * Makes two component types known to the engine's global registry by name and ties the members of
 * M3_MainConfig to field names. The worksheet names, difficulty bounds, default damages,
 * multipliers and tile triggers listed here are the part of the config that the registry can reach
 * by text.
 */
#include "mechanics/match3/M3_SheetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_MainConfig.h"

namespace Match3 {

void RegisterSheetComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // M3_MainConfig is registered last, so finding it means an earlier call ran to its end; a
    // repeated call then leaves both registrations alone.
    if (r.Find("M3_MainConfig")) return;
    r.Register<M3_ConfigManager>("M3_ConfigManager");
    // Each Field pairs a text name with a member pointer. The compiler checks the pointer but not
    // the text, so renaming a member does not rename its field, and a member left out of this
    // chain is not bound here.
    r.Register<M3_MainConfig>("M3_MainConfig")
        .Field("LevelsWorksheet", &M3_MainConfig::LevelsWorksheet)
        .Field("TilesWorksheet", &M3_MainConfig::TilesWorksheet)
        .Field("SpellsWorksheet", &M3_MainConfig::SpellsWorksheet)
        .Field("CharactersWorksheet", &M3_MainConfig::CharactersWorksheet)
        .Field("ObjectivesWorksheet", &M3_MainConfig::ObjectivesWorksheet)
        .Field("LevelModifiersWorksheet", &M3_MainConfig::LevelModifiersWorksheet)
        .Field("LevelSettingsWorksheet", &M3_MainConfig::LevelSettingsWorksheet)
        .Field("defaultGameDifficulty", &M3_MainConfig::defaultGameDifficulty)
        .Field("maxGameDifficulty", &M3_MainConfig::maxGameDifficulty)
        .Field("minGameDifficulty", &M3_MainConfig::minGameDifficulty)
        .Field("defaultTileDamage", &M3_MainConfig::defaultTileDamage)
        .Field("defaultFireDamage", &M3_MainConfig::defaultFireDamage)
        .Field("defaultIceDamage", &M3_MainConfig::defaultIceDamage)
        .Field("defaultSpellDamage", &M3_MainConfig::defaultSpellDamage)
        .Field("defaultFireDamageBorderMultiplier", &M3_MainConfig::defaultFireDamageBorderMultiplier)
        .Field("defaultIceDecreaseValueMultiplier", &M3_MainConfig::defaultIceDecreaseValueMultiplier)
        .Field("defaultFireDecreaseValueMultiplier", &M3_MainConfig::defaultFireDecreaseValueMultiplier)
        .Field("speedOfPiecesOnBoard", &M3_MainConfig::speedOfPiecesOnBoard)
        .Field("maxBoardShufflesAllowed", &M3_MainConfig::maxBoardShufflesAllowed)
        .Field("destroyTileTrigger", &M3_MainConfig::destroyTileTrigger)
        .Field("resetTileTrigger", &M3_MainConfig::resetTileTrigger);
}

}  // namespace Match3
