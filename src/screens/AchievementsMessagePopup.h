#pragma once
#include <deque>
#include <string>

#include "engine/core/Weak.h"
#include "progress/IAchievementNotice.h"
#include "ui/Popup.h"

namespace Root {

class Achievement;
class ROOT_AchievementsPopupRow;

// The short unlock notice: one row, shown when an achievement or a story achievement
// unlocks; it closes itself when its opening animation ends and then shows the next one
// queued. It does not pause the level and leaves the back key to the popup below.
class AchievementsMessagePopup : public Popup, public IAchievementNotice {
public:
    engine::Weak<ROOT_AchievementsPopupRow> achievementRow;

    // --- Popup, in slot order ---
    void Init() override {}  // TODO(achscreens)
    // Nothing while a notice shows or the queue is empty; else the next queued achievement.
    void Open() override {}  // TODO(achscreens)
    void Close() override {}  // TODO(achscreens)
    using Popup::Close;
    // The end of the closing: the next queued achievement, if any.
    void OnAnimationFinish() override {}  // TODO(achscreens)
    void OnOpenAnimationFinish() override {}  // TODO(achscreens)
    void Escape(bool& /*escapeHandled*/) override {}  // TODO(achscreens)
    void OnPopupClosed() override {}  // TODO(achscreens)

    void Open(bool /*showOnTop*/) {}  // TODO(achscreens)
    void InitRowMessage(const std::string& /*rowPopupTitle*/) {}  // TODO(achscreens)
    void Enqueue(Achievement& /*achievement*/) {}  // TODO(achscreens)

    // --- IAchievementNotice ---
    void Announce(Achievement& /*achievement*/, const std::string& /*titleKey*/, bool /*showOnTop*/) override {}  // TODO(achscreens)

    size_t QueuedCount() const { return achievements.size(); }
    const std::string& CurrentRowPopupTitle() const { return _currentRowPopupTitle; }
    bool ShowOnTop() const { return _showOnTop; }

private:
    std::deque<engine::Weak<Achievement>> achievements;
    std::string _currentRowPopupTitle;
    bool _showOnTop = true;
};

}  // namespace Root
