#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/ScrollableListPopup.h"

namespace engine {
class GameObject;
class Image;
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
    // The rows' container, anchored at the top of the view: its vertical anchored position
    // is the scroll position (0 at the top).
    engine::Weak<engine::RectTransform> achievementRowParent;
    engine::Weak<engine::RectTransform> maskRectTransform;
    // The row copied once per achievement; kept inactive.
    engine::Weak<engine::GameObject> achievementRowTemplate;
    float scrollSpeed = 7.5f;  // hundreds of units per second
    float timeBetweenSendingRewards = 0.1f;
    engine::Weak<engine::Image> flyingRewardImage;

    // --- Popup ---
    void Init() override;
    void Open() override;
    using Popup::Close;
    // Every row still unlocked and unseen is marked seen, so closing during the automatic
    // scroll loses no unlock.
    void OnClose() override;
    // The rows let go of their icons.
    void OnPopupClosed() override;
    // The end of the closing, which also releases the icons.
    void OnAnimationFinish() override;
    virtual void InitiateOpenRoutine();

    // --- Routines ---
    engine::Routine OpenRoutine();
    engine::Routine UpdateRows();
    engine::Routine ScrollToRow(ROOT_AchievementsPopupRow* row, bool handleUnlock);
    engine::Routine StartAutoScroll();

    // Seconds the automatic scroll rests between two unlocks.
    static constexpr float kSecondsBetweenUnlocks = 1;

    // --- Operations ---
    // Scrolls the list to the row of that index (the first at the top, the last at the
    // bottom; a single row at the top). Ignored while the opening or the automatic scroll
    // moves the list.
    void ChangeScrollBarValue(int index);
    // Locked: neither the scrollbar nor the pointer moves the list.
    void SetScrollRect(bool locked);
    int GetRowIndex(const ROOT_AchievementsPopupRow* row) const;
    // The achievements configuration's achievements, in its order; none without one.
    virtual std::vector<Achievement*> GetAllAchievements() const;
    // Unlocked rows whose achievement is not seen, in list order.
    std::vector<ROOT_AchievementsPopupRow*> GetUnseenAchievementRows() const;
    // Flies rewardsCount copies of the flying reward image, one every
    // timeBetweenSendingRewards seconds, then runs callback.
    engine::Routine PlayRewardAnimation(int rewardsCount, engine::Vec3 from, engine::Vec3 to, std::function<void()> callback);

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
    engine::RoutineHandle autoScroll_;
    bool autoScrolling_ = false;

private:
    void StopOpening();
};

}  // namespace Root
