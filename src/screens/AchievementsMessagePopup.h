#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

#include "engine/core/Routine.h"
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
    // Without an opening clip to end it, a notice stays this long before it closes.
    float showSeconds = 2.5f;

    AchievementsMessagePopup();

    // --- Popup, in slot order ---
    void Init() override;
    // Nothing while a notice shows or the queue is empty; else the next queued achievement.
    void Open() override;
    void Close() override;
    using Popup::Close;
    // The end of the closing: the next queued achievement, if any.
    void OnAnimationFinish() override;
    void OnOpenAnimationFinish() override;
    // Leaves the key unhandled: it reaches the popup below.
    void Escape(bool& escapeHandled) override;
    // A notice opened this frame takes its place again once the frame's labels and bubbles
    // are all out, before it is drawn.
    void LateUpdate() override;
    // The animator stays on for the next notice.
    void OnPopupClosed() override {}

    void Open(bool showOnTop);
    void InitRowMessage(const std::string& rowPopupTitle);
    // At the end of the queue, with the current title and opening.
    void Enqueue(Achievement& achievement);

    // --- IAchievementNotice ---
    void Announce(Achievement& achievement, const std::string& titleKey, bool showOnTop) override;

    size_t QueuedCount() const { return achievements.size(); }
    const std::string& CurrentRowPopupTitle() const { return _currentRowPopupTitle; }
    bool ShowOnTop() const { return _showOnTop; }
    // The achievement the notice shows now; null when none.
    Achievement* Shown() const { return shown_.Get(); }

    // Where a notice of the given size stands (its centre) inside area: its own place when that
    // covers none of keepClear, else the first clear place from its own row toward the middle
    // (centred, then at either side, a quarter of its height lower each row); where none is
    // clear, the place that covers least of them.
    static engine::Vec2 ChooseCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 preferred,
                                     const std::vector<engine::Rect>& keepClear);
    // The same, keeping off avoidWhereRoom too where there is room: the place clear of both
    // that is nearest preferred, at its own x, either side or just beside any rectangle of
    // either list, in the rows from the screen's edge to half a notice past the row the first
    // form gives; where none is clear of both, the first form's place.
    static engine::Vec2 ChooseCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 preferred,
                                     const std::vector<engine::Rect>& keepClear, const std::vector<engine::Rect>& avoidWhereRoom);
    // What a notice must not cover now: the level's HUD and the in-game briefing, while shown,
    // and whatever canvas draws above the notice's (the debug tools).
    std::vector<engine::Rect> KeepClearRects(const engine::Rect& area) const;
    // What a notice keeps off where there is room, as it opens: the bubbles on show (guests'
    // orders with their hearts, speech), and the floating labels along the rest of their rise.
    // Without room for both it keeps off the bubbles, which stay, and lets the labels pass.
    std::vector<engine::Rect> BubbleRects() const;
    std::vector<engine::Rect> LabelRects() const;

private:
    // Each queued notice keeps the title and opening it was announced with, so a story
    // notice queued behind an ordinary one still opens as a story notice.
    struct Queued {
        engine::Weak<Achievement> achievement;
        std::string title;
        bool showOnTop = true;
    };
    engine::Routine HoldWithoutClip();
    // Moves the banner to the place ChooseCentre gives, from the scene's own place.
    void PlaceBanner();
    static bool SummaryShown();
    // A notice showing when the summary opens closes and waits at the queue's front.
    void StepAsideFor(Popup* popup);

    std::deque<Queued> achievements;
    std::string _currentRowPopupTitle;
    bool _showOnTop = true;
    engine::Weak<Achievement> shown_;
    engine::RoutineHandle hold_;
    bool holding_ = false;
    bool waitsForSummary_ = false;
    bool bannerHomeKnown_ = false;
    bool placeAtFrameEnd_ = false;
    engine::Vec2 bannerHome_{};
};

}  // namespace Root
