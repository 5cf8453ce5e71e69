#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/merge/MRG_DiaryManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Merge {

class MRG_TabContent;

// One piece on a diary page: its picture, name and description in the look of its state
// (never met, new, looked at) and the arrow towards the piece it merges into.
class MRG_DiaryItemPanel : public engine::Component {
public:
    // The record is the diary manager's, shared: a state change shows here at once.
    MRG_DiaryData* DiaryData = nullptr;
    engine::Weak<engine::Text> ItemName;
    engine::Weak<engine::Text> ItemDescription;
    engine::Weak<MRG_TabContent> ParentTabContent;
    engine::Weak<engine::CanvasGroup> LockedImage;
    engine::Weak<engine::CanvasGroup> UnlockedImage;
    engine::Weak<engine::CanvasGroup> VisibleImage;
    engine::Weak<engine::Image> ItemImage;
    engine::Weak<engine::CanvasGroup> ArrowImage;
    engine::Weak<engine::Button> Button;

    void SetDiaryItemPanel(MRG_DiaryData& diaryData, MRG_TabContent& parentTabContent);
    void SetImageByState();
    void UpdateDiaryItemPanelState(MRG_DiaryItemState state);
    void SetArrow();
    // The last panel of its page, a piece whose exceptional merge is not the next panel's, and
    // piles, flying pieces and abysses merge into nothing shown beside them.
    bool IsArrowDisable() const;
    // Only a new piece's panel takes taps: it becomes looked at.
    void onButtonClick();

private:
    engine::Subscription click_;
};

}  // namespace Merge
