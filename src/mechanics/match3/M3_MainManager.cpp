/*
 * Ties the spells' set-up to the end of sheet loading through the event bus: Start subscribes,
 * InitSpreadSheets raises the event after the base has finished loading, and the handler
 * initialises the spells. It also turns mana pool text into its enum value.
 */
#include "mechanics/match3/M3_MainManager.h"

#include <array>
#include <string>

#include "content/SheetReader.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_SpellsManager.h"

namespace Match3 {

void M3_MainManager::Start() {
    BaseMainManager::Start();
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>())
        bus->ConfigSpreadSheetsLoaded.Add(this, [this] { OnConfigSpreadSheetsLoaded(); });
}

engine::Routine M3_MainManager::InitSpreadSheets() {
    co_await BaseMainManager::InitSpreadSheets();
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnConfigSpreadSheetsLoaded();
}

engine::Routine M3_MainManager::LoadLocation() { co_await engine::NextFrame{}; }

void M3_MainManager::OnConfigSpreadSheetsLoaded() {
    if (M3_SpellsManager* spells = Root::Reach<M3_SpellsManager>()) spells->Init();
}

// Names are tried before numbers: "MANASUN" matches index 1 and gives manaSun, "2" matches no name
// and gives manaMoon, and "4" fails the range check and falls back.
M3_ManaType M3_MainManager::GetManaTypeEnum(std::string_view text) {
    // The position in this array is cast to the enum, so the order must follow the values of
    // M3_ManaType.
    static constexpr std::array<std::string_view, 4> names = {"manaChaos", "manaSun", "manaMoon", "manaStar"};
    const std::string lower = Root::StringExtension::ToLowerInvariant(text);
    for (size_t i = 0; i < names.size(); ++i)
        if (Root::StringExtension::ToLowerInvariant(names[i]) == lower) return static_cast<M3_ManaType>(i);
    int value = -1;
    if (Root::SheetReader::TryParseInt(text, value) && value >= 0 && value < static_cast<int>(names.size()))
        return static_cast<M3_ManaType>(value);
    engine::Log::Error("Error on parsing enum M3_ManaType type: M3_ManaType type not found! Type:" + std::string(text) +
                       "\nno mana pool has this name or value");
    return M3_ManaType::manaChaos;
}

}  // namespace Match3
