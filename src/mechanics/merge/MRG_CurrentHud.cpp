/*
 * Walks from the UI manager through the in-game menu to the merge HUD, then hands a piece to that
 * HUD's item description. When a link on the way is missing, CurrentMergeHud gives null and both
 * description calls do nothing.
 */
#include "mechanics/merge/MRG_CurrentHud.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_UIManager.h"

namespace Merge {

MRG_HUD* CurrentMergeHud() {
    const MRG_UIManager* ui = Root::Reach<MRG_UIManager>();
    const MRG_IngameMenu* menu = ui ? ui->IngameMenu() : nullptr;
    return menu ? menu->MRG_CurrentHUD() : nullptr;
}

void ResetItemDescriptionOf(const MRG_NodeData& node) {
    if (MRG_HUD* hud = CurrentMergeHud())
        if (MRG_ItemDescription* description = hud->ItemDescription()) description->ResetDescription(&node);
}

void DescribeInHud(const std::shared_ptr<MRG_NodeData>& node) {
    if (MRG_HUD* hud = CurrentMergeHud())
        if (MRG_ItemDescription* description = hud->ItemDescription()) description->SetItemDescription(node);
}

}  // namespace Merge
