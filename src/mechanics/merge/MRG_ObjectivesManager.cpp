/*
 * Builds the running level's objectives from its sheet row and manages them through load, reset
 * and finish. Loading clears the old list, creates one objective per filled column, hands out HUD
 * widgets and only then calls Init, which starts the counting. The list holds weak references to
 * components on this manager's object, so each loop skips entries that are gone.
 */
#include "mechanics/merge/MRG_ObjectivesManager.h"

#include <array>
#include <string_view>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "content/ROOT_LevelsSheet.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ROOT_ObjectiveSheet.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_Objective.h"
#include "mechanics/merge/MRG_ObjectiveFactory.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Merge {

namespace {

using Order = MRG_LevelObjectives::ObjectiveOrderEnum;

// Member pointers to one objective's two cells in a level row, so that a single loop can read all
// four pairs. The table's order becomes the order of Objectives and so decides which side
// objective gets which widget.
struct Column {
    std::string_view Root::ROOT_LevelSheetData::*kind;
    std::string_view Root::ROOT_LevelSheetData::*parameters;
    Order order;
};

// "#Goal", "#SO1", "#SO2", "#SO3", in this order.
constexpr std::array<Column, 4> COLUMNS{{
    {&Root::ROOT_LevelSheetData::goal, &Root::ROOT_LevelSheetData::goal_params, Order::MAIN},
    {&Root::ROOT_LevelSheetData::sO1, &Root::ROOT_LevelSheetData::so1_params, Order::SIDE_1},
    {&Root::ROOT_LevelSheetData::sO2, &Root::ROOT_LevelSheetData::so2_params, Order::SIDE_2},
    {&Root::ROOT_LevelSheetData::sO3, &Root::ROOT_LevelSheetData::so3_params, Order::SIDE_3},
}};

// An empty text is blank too, as the search then also finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Null when the profile, the sheet or the row is missing; callers treat that as a level without
// objectives.
const Root::ROOT_LevelSheetData* LevelRow(const std::string& levelId) {
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const Root::ROOT_LevelsSheet* sheet = profile ? profile->GetSheetLevelData(levelId) : nullptr;
    if (!sheet) return nullptr;
    auto it = sheet->rows.find(std::string_view(levelId));
    return it == sheet->rows.end() ? nullptr : &it->second;
}

const Root::ROOT_ObjectiveSheetData* ObjectiveTexts(const std::string& kindName) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const Root::ROOT_ObjectiveSheet* sheet = config ? config->MRG_ObjectiveSheet() : nullptr;
    return sheet ? sheet->GetObjectiveByName(kindName) : nullptr;
}

}  // namespace

void MRG_ObjectivesManager::ClearObjectives() {
    for (engine::Weak<MRG_Objective>& objective : Objectives)
        if (MRG_Objective* o = objective.Get()) {
            // Destroying waits for the frame's end; the old objective must not count until then.
            o->UnsubscribeFromEvents();
            GetWorld().Destroy(o);
        }
    Objectives.clear();
}

void MRG_ObjectivesManager::LoadObjectives() { LoadObjectives(CurrentHudSlots()); }

void MRG_ObjectivesManager::LoadObjectives(const HudSlots& hud) {
    ClearObjectives();
    if (const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) AddObjectivesFromSheet(launcher->LevelID());
    // Advances only for side objectives that exist, so widgets are filled without gaps: with sO1
    // blank, SIDE_2 takes the first side widget.
    size_t nextSide = 0;
    for (engine::Weak<MRG_Objective>& weak : Objectives) {
        MRG_Objective* objective = weak.Get();
        if (!objective) continue;
        // The widget has to be set before Init, which writes the description to it. A side
        // objective beyond the last widget gets none but still counts.
        if (objective->ObjectiveOrderEnum == Order::MAIN) objective->HudObjective.Reset(hud.main);
        else if (nextSide < hud.sides.size()) objective->HudObjective.Reset(hud.sides[nextSide++]);
        objective->Init();
    }
}

void MRG_ObjectivesManager::AddObjectivesFromSheet(const std::string& levelId) {
    const Root::ROOT_LevelSheetData* row = LevelRow(levelId);
    if (!row) return;
    for (const Column& column : COLUMNS) {
        const std::string kindName(row->*column.kind);
        // Skipped here because the factory would log an error for a blank name, while an unused
        // column is normal.
        if (IsBlank(kindName)) continue;
        MRG_Objective* objective =
            MRG_ObjectiveFactory::CreateObjective(kindName, std::string(row->*column.parameters), &GetGameObject());
        if (!objective) continue;
        const Root::ROOT_ObjectiveSheetData* texts = ObjectiveTexts(kindName);
        if (!texts) Root::ROOT_DebugManager::PromptWarning("The Objectives sheet has no row " + kindName);
        objective->DisplayName = texts ? texts->displayName : "";
        // The conditional yields a temporary string, and the const reference keeps it alive until
        // the end of this loop pass.
        const std::string& lead = !texts ? std::string() : objective->ItemName.empty() ? texts->descriptionWithoutParam
                                                                                         : texts->descriptionWithParam;
        // Goal 5 with item "Egg" gives the lead text, a line break and "5*Egg"; for any piece the
        // second line is "5*".
        objective->description = lead + "\n" + std::to_string(objective->goal) + "*" + objective->ItemName;
        objective->ObjectiveOrderEnum = column.order;
        Objectives.emplace_back(objective);
    }
}

Root::ROOT_Objective* MRG_ObjectivesManager::GetObjective(ObjectiveOrderEnum order) const {
    // The first live match wins when several objectives share an order.
    for (const engine::Weak<MRG_Objective>& weak : Objectives)
        if (MRG_Objective* objective = weak.Get(); objective && objective->ObjectiveOrderEnum == order) return objective;
    return nullptr;
}

bool MRG_ObjectivesManager::IsMainObjectiveCompleted() const {
    const Root::ROOT_Objective* main = GetObjective(Order::MAIN);
    if (!main) {
        Root::ROOT_DebugManager::LogError("There is no main objective for this level!");
        return false;
    }
    return main->IsComplete();
}

void MRG_ObjectivesManager::FinishAllObjectives() {
    for (engine::Weak<MRG_Objective>& weak : Objectives)
        if (MRG_Objective* objective = weak.Get()) objective->FinishObjective();
}

void MRG_ObjectivesManager::DebugLoadAndFinishObjectives(const std::string& levelId) {
    // Remembers where the new entries start, so objectives already in the list are not marked.
    const size_t first = Objectives.size();
    AddObjectivesFromSheet(levelId);
    for (size_t i = first; i < Objectives.size(); ++i)
        if (MRG_Objective* objective = Objectives[i].Get()) objective->DebugSetSuccess();
}

void MRG_ObjectivesManager::ResetObjectives() {
    // Two passes, so that every objective is cleared before the first one is started again. Init
    // subscribes anew, which replaces the old subscription instead of adding to it.
    for (engine::Weak<MRG_Objective>& weak : Objectives)
        if (MRG_Objective* objective = weak.Get()) objective->Clear();
    for (engine::Weak<MRG_Objective>& weak : Objectives)
        if (MRG_Objective* objective = weak.Get()) objective->Init();
}

MRG_ObjectivesManager::HudSlots MRG_ObjectivesManager::CurrentHudSlots() {
    HudSlots slots;
    const MRG_UIManager* ui = Root::Reach<MRG_UIManager>();
    const MRG_IngameMenu* menu = ui ? ui->IngameMenu() : nullptr;
    const MRG_HUD* hud = menu ? menu->MRG_CurrentHUD() : nullptr;
    // A missing UI manager, menu or HUD ends here with empty slots; objectives loaded with them
    // count without showing.
    if (!hud) return slots;
    slots.main = hud->MainHudObjective.Get();
    // Widgets that are gone are left out, so the later ones move up a place.
    for (const engine::Weak<MRG_HudObjective>& side : hud->SideObjectives())
        if (MRG_HudObjective* widget = side.Get()) slots.sides.push_back(widget);
    return slots;
}

}  // namespace Merge
