/*
 * Fills a diary page with panels copied from a template and finds them again by piece id, by state
 * or by position. The list holds weak references in the order of adding, so lookups have to allow
 * for a panel that is gone.
 */
#include "mechanics/merge/MRG_TabContent.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Layout.h"
#include "mechanics/merge/MRG_DiaryItemPanel.h"
#include "mechanics/merge/MRG_DiaryTemplate.h"

namespace Merge {

MRG_DiaryItemPanel* MRG_TabContent::AddDiaryItemPanel(MRG_DiaryData& diaryData) {
    engine::HorizontalLayoutGroup* row = ContentHorizontalLayoutGroup.Get();
    // Without a layout row the panel goes directly under the page's own object.
    engine::GameObject* parent = row ? &row->GetGameObject() : gameObject();
    auto* panel = CopyDiaryTemplate<MRG_DiaryItemPanel>(GetWorld(), diaryItemPanelPrefab, parent, "panel");
    if (!panel) return nullptr;
    // The panel joins the list only after this call, so until then the page's lookups do not find
    // it.
    panel->SetDiaryItemPanel(diaryData, *this);
    DiaryItemPanels.emplace_back(panel);
    return panel;
}

void MRG_TabContent::UpdateDiaryItemPanelState(std::string_view id, std::string_view /*hierarchy*/, MRG_DiaryItemState state) {
    // An id without a panel is ignored.
    if (MRG_DiaryItemPanel* panel = GetDiaryItemPanel(id)) panel->UpdateDiaryItemPanelState(state);
}

MRG_DiaryItemPanel* MRG_TabContent::GetDiaryItemPanel(std::string_view id) const {
    for (const engine::Weak<MRG_DiaryItemPanel>& entry : DiaryItemPanels)
        if (MRG_DiaryItemPanel* panel = entry.Get(); panel && panel->DiaryData && panel->DiaryData->id == id) return panel;
    return nullptr;
}

bool MRG_TabContent::AnyUnlocked() const {
    for (const engine::Weak<MRG_DiaryItemPanel>& entry : DiaryItemPanels)
        if (const MRG_DiaryItemPanel* panel = entry.Get();
            panel && panel->DiaryData && panel->DiaryData->state == MRG_DiaryItemState::UNLOCK)
            return true;
    return false;
}

MRG_DiaryItemPanel* MRG_TabContent::NextPanel(const MRG_DiaryItemPanel& panel) const {
    // Writing i + 1 < size() avoids size() - 1, which would wrap around on an empty list. With
    // three panels i takes 0 and 1, so the last one is never matched and yields null.
    for (size_t i = 0; i + 1 < DiaryItemPanels.size(); ++i)
        if (DiaryItemPanels[i].Get() == &panel) return DiaryItemPanels[i + 1].Get();
    return nullptr;
}

}  // namespace Merge
