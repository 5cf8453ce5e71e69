#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/ScrollableListPopup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

class Achievement;
class IRectScroller;
class ROOT_AchievementsPopupRow;

// The achievements list, opened and closed by the map's achievements button. Each opening
// re-derives the counts from saved progress, rebuilds one row per achievement of the
// achievements configuration, loads their icons, then scrolls to each row the player has
// not seen unlocked yet and plays its unlock, which marks it seen.
class ROOT_AchievementsPopup : public ScrollableListPopup {
public:
    // --- Scene fields ---
    // The rows' container; its vertical position is the scroll position.
    engine::Weak<engine::RectTransform> achievementRowParent;
    engine::Weak<engine::RectTransform> maskRectTransform;
    // The row copied once per achievement; kept inactive.
    engine::Weak<engine::GameObject> achievementRowTemplate;
    float scrollSpeed = 7.5f;  // hundreds of units per second
    float timeBetweenSendingRewards = 0.1f;
    engine::Weak<engine::GameObject> flyingRewardImage;

    // --- Popup ---
    void Init() override {}  // TODO(achscreens)
    void Open() override {}  // TODO(achscreens)
    using Popup::Close;
    void OnClose() override {}  // TODO(achscreens)
    void OnPopupClosed() override {}  // TODO(achscreens)
    void OnAnimationFinish() override {}  // TODO(achscreens)
    virtual void InitiateOpenRoutine() {}  // TODO(achscreens)

    // --- Routines ---
    engine::Routine OpenRoutine() { co_return; }  // TODO(achscreens)
    engine::Routine UpdateRows() { co_return; }  // TODO(achscreens)
    engine::Routine ScrollToRow(ROOT_AchievementsPopupRow* /*row*/, bool /*handleUnlock*/) { co_return; }  // TODO(achscreens)
    engine::Routine StartAutoScroll() { co_return; }  // TODO(achscreens)

    // --- Operations ---
    // Scrolls the list so that the row of that index shows (the last row at the bottom).
    void ChangeScrollBarValue(int /*index*/) {}  // TODO(achscreens)
    // Locked: neither the scrollbar nor the pointer moves the list.
    void SetScrollRect(bool /*locked*/) {}  // TODO(achscreens)
    int GetRowIndex(const ROOT_AchievementsPopupRow* /*row*/) const { return -1; }  // TODO(achscreens)
    // The achievements configuration's achievements, in its order.
    std::vector<Achievement*> GetAllAchievements() const { return {}; }  // TODO(achscreens)
    // Unlocked rows whose achievement is not seen, in list order.
    std::vector<ROOT_AchievementsPopupRow*> GetUnseenAchievementRows() const { return {}; }  // TODO(achscreens)
    engine::Routine PlayRewardAnimation(int /*rewardsCount*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/,
                                        std::function<void()> /*callback*/) {
        co_return;
    }  // TODO(achscreens)

    const std::vector<engine::Weak<ROOT_AchievementsPopupRow>>& Rows() const { return _rows; }
    float RowSpacing() const { return rowSpacing; }
    IRectScroller* RectScroller() const { return _rectScroller; }
    bool IsAutoScrolling() const { return autoScrolling_; }

protected:
    std::vector<engine::Weak<ROOT_AchievementsPopupRow>> _rows;
    float rowSpacing = 0;
    IRectScroller* _rectScroller = nullptr;
    engine::RoutineHandle rowUpdatingRoutine;
    engine::RoutineHandle openRoutine_;
    bool autoScrolling_ = false;
};

}  // namespace Root
