#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "mechanics/merge/MRG_DiaryManager.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Merge {

class MRG_DiaryItemPanel;
class MRG_TabToggle;

// One hierarchy's page of the diary: a horizontal row of item panels, one per piece.
class MRG_TabContent : public engine::Component {
public:
    engine::Weak<engine::ScrollRect> ScrollRect;
    engine::Weak<engine::HorizontalLayoutGroup> ContentHorizontalLayoutGroup;
    engine::Weak<engine::RectTransform> RectTransform;
    std::vector<engine::Weak<MRG_DiaryItemPanel>> DiaryItemPanels;
    engine::Weak<MRG_TabToggle> ParentTabToggle;
    // The object template of a panel, copied for each piece.
    engine::Weak<engine::GameObject> diaryItemPanelPrefab;

    MRG_DiaryItemPanel* AddDiaryItemPanel(MRG_DiaryData& diaryData);
    void UpdateDiaryItemPanelState(std::string_view id, std::string_view hierarchy, MRG_DiaryItemState state);
    // The first panel of that piece id; null when the page has none.
    MRG_DiaryItemPanel* GetDiaryItemPanel(std::string_view id) const;
    bool AnyUnlocked() const;
    // The panel after this one on the page; null for the last or a stranger.
    MRG_DiaryItemPanel* NextPanel(const MRG_DiaryItemPanel& panel) const;
};

}  // namespace Merge
