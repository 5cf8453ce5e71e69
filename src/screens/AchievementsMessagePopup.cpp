#include "screens/AchievementsMessagePopup.h"

#include <algorithm>
#include <optional>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "progress/Achievement.h"
#include "screens/ROOT_AchievementsPopupRow.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "screens/ScoreLabel.h"
#include "screens/ScoreLabelCanvas.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

AchievementsMessagePopup::AchievementsMessagePopup() {
    // A notice over the game: no pause, no dim, gameplay input goes on.
    pauseGame = false;
    showPopupDim = false;
    blockGameplayControl = false;
}

void AchievementsMessagePopup::Init() {
    Popup::Init();
    if (engine::Animator* animator = Animator()) animator->SetEnabled(true);
    // Notices that waited for the summary come once it has gone.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !waitsForSummary_) {
        hub->SummaryPopupClosed.Add(this, [this] { Open(); });
        // One already up when the summary opens would stay over its banner.
        hub->PopupShow.Add(this, [this](Popup* popup) { StepAsideFor(popup); });
        waitsForSummary_ = true;
    }
}

void AchievementsMessagePopup::StepAsideFor(Popup* popup) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // A summary closed by one who heard it open (the autoplay) has raised its close already.
    if (!ui || popup != ui->summaryPopup.Get() || !SummaryShown() || !isOpen || IsClosing()) return;
    // Shown again whole after the summary, first of the waiting ones.
    if (shown_) achievements.push_front({shown_, _currentRowPopupTitle, _showOnTop});
    Close();
}

bool AchievementsMessagePopup::SummaryShown() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    const Popup* summary = ui ? ui->summaryPopup.Get() : nullptr;
    return summary && summary->IsOpen() && !summary->IsClosing();
}

void AchievementsMessagePopup::InitRowMessage(const std::string& rowPopupTitle) { _currentRowPopupTitle = rowPopupTitle; }

void AchievementsMessagePopup::Open(bool showOnTop) {
    _showOnTop = showOnTop;
    Open();
}

void AchievementsMessagePopup::Enqueue(Achievement& achievement) {
    achievements.push_back({engine::Weak<Achievement>(&achievement), _currentRowPopupTitle, _showOnTop});
}

void AchievementsMessagePopup::Announce(Achievement& achievement, const std::string& titleKey, bool showOnTop) {
    // The notice showing now keeps its own title and opening.
    achievements.push_back({engine::Weak<Achievement>(&achievement), ROOT_LangManager::Translate(titleKey), showOnTop});
    Open();
}

void AchievementsMessagePopup::Open() {
    if (isOpen) return;
    // Over the summary a notice would hide its banner and stars: it stays queued until then.
    if (waitsForSummary_ && SummaryShown()) return;
    // An achievement gone with its scene has nothing left to show.
    while (!achievements.empty() && !achievements.front().achievement) achievements.pop_front();
    if (achievements.empty()) return;
    Queued next = std::move(achievements.front());
    achievements.pop_front();
    _currentRowPopupTitle = next.title;
    _showOnTop = next.showOnTop;
    shown_ = next.achievement;

    Show();
    isOpen = true;
    GetGameObject().SetActive(true);
    const char* trigger = _showOnTop ? "InGameplayState" : "InState";
    bool animated = false;
    if (engine::Animator* animator = Animator()) {
        animator->SetEnabled(true);
        animator->Rebind();
        if (animator->HasParameter(trigger)) {
            animator->SetTrigger(trigger);
            animated = true;
        }
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPopupShow(this);
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RegisterPopupOpen(this);
    if (ROOT_AchievementsPopupRow* row = achievementRow.Get()) {
        row->InitAchievemntUnlockNotification(next.achievement.Get(), _currentRowPopupTitle);
        row->UpdateState(true);
        row->UpdateIcons();
    }
    PlaceBanner();
    // The find that unlocks an achievement shows its own label later in the same frame.
    placeAtFrameEnd_ = true;
    // The clip's end closes an animated notice; any other stays for showSeconds.
    if (!animated) hold_ = StartRoutine(HoldWithoutClip());
}

engine::Routine AchievementsMessagePopup::HoldWithoutClip() {
    co_await engine::WaitRealSeconds{showSeconds};
    // The close that follows must not stop the routine it runs in.
    holding_ = true;
    OnOpenAnimationFinish();
    holding_ = false;
}

void AchievementsMessagePopup::OnOpenAnimationFinish() {
    Popup::OnOpenAnimationFinish();
    Close();
}

void AchievementsMessagePopup::Close() {
    if (!holding_ && hold_.IsRunning()) StopRoutine(hold_);
    Popup::Close();
    // A close without a clip has finished already and may show the next notice: resetting
    // the animator now would cut that one short.
    if (!IsClosing()) return;
    if (engine::Animator* animator = Animator(); animator && animator->HasParameter("Reset")) animator->SetTrigger("Reset");
}

void AchievementsMessagePopup::OnAnimationFinish() {
    Popup::OnAnimationFinish();
    shown_.Reset();
    Open();
}

void AchievementsMessagePopup::Escape(bool&) {}

void AchievementsMessagePopup::LateUpdate() {
    if (!placeAtFrameEnd_) return;
    placeAtFrameEnd_ = false;
    if (isOpen && !IsClosing()) PlaceBanner();
}

namespace {

engine::Rect WorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    engine::Vec2 lo = corners[0], hi = corners[0];
    for (engine::Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}

engine::Rect Around(engine::Vec2 centre, engine::Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// A HUD laid over the whole screen is a frame for its parts: the parts are what it shows.
void CollectDrawnParts(const engine::GameObject& object, const engine::Rect& area, int depth, std::vector<engine::Rect>& out) {
    const engine::RectTransform* rect = object.GetRectTransform();
    if (!rect || !object.ActiveInHierarchy()) return;
    const engine::Rect r = WorldRect(*rect);
    if (r.width <= 0 || r.height <= 0) return;
    const bool fillsTheScreen = OverlapArea(r, area) >= 0.9f * area.width * area.height;
    if (!fillsTheScreen || depth >= 3) {
        out.push_back(r);
        return;
    }
    for (const auto& child : object.Children()) CollectDrawnParts(*child, area, depth + 1, out);
}

float CoveredBy(engine::Vec2 centre, engine::Vec2 size, const std::vector<engine::Rect>& rects) {
    float total = 0;
    for (const engine::Rect& r : rects) total += OverlapArea(Around(centre, size), r);
    return total;
}

// Rounding room at the screen's edges, in whatever units the notice is measured in: world units
// are some sixty pixels each, so a fixed half unit let a notice stand partly off the screen.
float RowSlack(engine::Vec2 size) { return size.y / 1000; }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// All an object draws: the rectangles of its pictures and texts on show (a bubble's hearts
// hang above its body); a bare rectangle that only lays parts out draws nothing.
std::optional<engine::Rect> DrawnBounds(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    std::optional<engine::Rect> bounds;
    const engine::Graphic* graphic = object.GetComponent<engine::Graphic>();
    if (const engine::RectTransform* rect = object.GetRectTransform(); rect && graphic && graphic->IsActiveAndEnabled()) {
        const engine::Rect r = WorldRect(*rect);
        if (r.width > 0 && r.height > 0) bounds = r;
    }
    for (const auto& child : object.Children())
        if (const std::optional<engine::Rect> part = DrawnBounds(*child)) bounds = bounds ? Union(*bounds, *part) : *part;
    return bounds;
}

}  // namespace

engine::Vec2 AchievementsMessagePopup::ChooseCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 preferred,
                                                    const std::vector<engine::Rect>& keepClear,
                                                    const std::vector<engine::Rect>& avoidWhereRoom) {
    const engine::Vec2 first = ChooseCentre(area, size, preferred, keepClear);
    if (size.y <= 0) return first;
    if (CoveredBy(first, size, avoidWhereRoom) <= 0 || CoveredBy(first, size, keepClear) > 0) return first;
    // A sliver of air, so that a place beside a rectangle does not touch it.
    const float gap = size.y / 50;
    const float left = area.xMin() + size.x / 2, right = area.xMax() - size.x / 2;
    std::vector<float> xs{preferred.x};
    if (left <= right) {
        xs.insert(xs.end(), {left, right});
        for (const auto* rects : {&keepClear, &avoidWhereRoom})
            for (const engine::Rect& r : *rects)
                xs.insert(xs.end(), {std::clamp(r.xMin() - gap - size.x / 2, left, right), std::clamp(r.xMax() + gap + size.x / 2, left, right)});
    }
    // The band from the screen's edge on the notice's side to a little past where the HUD sends
    // it: deeper in, it would cover the play itself.
    const float toMiddle = area.center().y >= preferred.y ? 1.0f : -1.0f;
    const float edge = toMiddle > 0 ? area.yMin() + size.y / 2 : area.yMax() - size.y / 2;
    const float limit = first.y + toMiddle * size.y / 2;
    const float lo = std::min(edge, limit), hi = std::max(edge, limit);
    std::vector<float> ys{preferred.y, first.y};
    const float slack = RowSlack(size);
    for (float y = edge; y >= lo - slack && y <= hi + slack; y += toMiddle * size.y / 4) ys.push_back(y);
    for (const auto* rects : {&keepClear, &avoidWhereRoom})
        for (const engine::Rect& r : *rects) ys.insert(ys.end(), {r.yMin() - gap - size.y / 2, r.yMax() + gap + size.y / 2});
    std::optional<engine::Vec2> nearest;
    float nearestMove = 0;
    for (float y : ys) {
        if (y < lo - slack || y > hi + slack || y - size.y / 2 < area.yMin() - slack || y + size.y / 2 > area.yMax() + slack) continue;
        for (float x : xs) {
            const engine::Vec2 c{x, y};
            if (CoveredBy(c, size, keepClear) > 0 || CoveredBy(c, size, avoidWhereRoom) > 0) continue;
            const float move = std::abs(x - preferred.x) + std::abs(y - preferred.y);
            if (!nearest || move < nearestMove) {
                nearest = c;
                nearestMove = move;
            }
        }
    }
    return nearest.value_or(first);
}

engine::Vec2 AchievementsMessagePopup::ChooseCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 preferred,
                                                    const std::vector<engine::Rect>& keepClear) {
    auto covered = [&](engine::Vec2 centre) { return CoveredBy(centre, size, keepClear); };
    // A notice of no height has no rows to step through.
    if (covered(preferred) <= 0 || size.y <= 0) return preferred;
    // Rows from the notice's own toward the middle of the screen: a notice at the top moves
    // down, one at the bottom up.
    const float toMiddle = area.center().y >= preferred.y ? 1.0f : -1.0f;
    const float step = size.y / 4, slack = RowSlack(size);
    const float left = area.xMin() + size.x / 2, right = area.xMax() - size.x / 2;
    engine::Vec2 best = preferred;
    float bestCovered = covered(preferred);
    for (float y = preferred.y;; y += toMiddle * step) {
        if (y - size.y / 2 < area.yMin() - slack || y + size.y / 2 > area.yMax() + slack) break;
        for (float x : {preferred.x, left, right}) {
            // A notice wider than the screen has no side places.
            if (x != preferred.x && left > right) continue;
            const float c = covered({x, y});
            if (c <= 0) return {x, y};
            if (c < bestCovered) {
                bestCovered = c;
                best = {x, y};
            }
        }
    }
    return best;
}

std::vector<engine::Rect> AchievementsMessagePopup::KeepClearRects(const engine::Rect& area) const {
    std::vector<engine::Rect> rects;
    // What draws above the notice (the debug tools' panels) would hide it, and the notice
    // would sit under the panel's buttons: it goes where they are not.
    engine::Canvas* own = PopupCanvas();
    engine::Canvas* ownRoot = own ? own->RootCanvas() : nullptr;
    if (ownRoot)
        for (engine::Canvas* canvas : GetWorld().FindObjectsOfType<engine::Canvas>())
            if (canvas != ownRoot && canvas->IsRootCanvas() && canvas->IsActiveAndEnabled() &&
                canvas->sortingOrder > ownRoot->sortingOrder)
                CollectDrawnParts(canvas->GetGameObject(), area, 0, rects);
    ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>();
    if (!menu || !menu->GetGameObject().ActiveInHierarchy()) return rects;
    if (ROOT_ScoreBased_HUD* hud = menu->currentHUD()) CollectDrawnParts(hud->GetGameObject(), area, 0, rects);
    if (engine::Component* briefing = menu->ingameBriefing()) CollectDrawnParts(briefing->GetGameObject(), area, 0, rects);
    return rects;
}

std::vector<engine::Rect> AchievementsMessagePopup::BubbleRects() const {
    std::vector<engine::Rect> rects;
    if (const BubbleCanvas* canvas = BubbleCanvas::Main())
        for (const auto& weak : canvas->bubbles)
            if (const Bubble* bubble = weak.Get(); bubble && !bubble->IsHiding)
                if (const std::optional<engine::Rect> drawn = DrawnBounds(bubble->GetGameObject())) rects.push_back(*drawn);
    return rects;
}

std::vector<engine::Rect> AchievementsMessagePopup::LabelRects() const {
    std::vector<engine::Rect> rects;
    if (const ScoreLabelCanvas* labels = ScoreLabelCanvas::Of(Reach<ROOT_UIManager>()))
        for (const auto& weak : labels->scoreLabels) {
            const ScoreLabel* label = weak.Get();
            const std::optional<engine::Rect> drawn = label ? DrawnBounds(label->GetGameObject()) : std::nullopt;
            if (!drawn) continue;
            // Where its rise ends, from the canvas's units to the world's.
            const engine::Transform& t = label->GetTransform();
            const engine::Vec3 now = t.LocalPosition(), end = label->endMovementPosition;
            const engine::Transform* parent = t.Parent();
            const engine::Vec2 shift = parent ? parent->TransformPoint({end.x, end.y}) - parent->TransformPoint({now.x, now.y})
                                              : engine::Vec2{end.x - now.x, end.y - now.y};
            rects.push_back(Union(*drawn, {drawn->x + shift.x, drawn->y + shift.y, drawn->width, drawn->height}));
        }
    return rects;
}

void AchievementsMessagePopup::PlaceBanner() {
    ROOT_AchievementsPopupRow* row = achievementRow.Get();
    engine::GameObject* bannerObject = row ? row->GetGameObject().Parent() : nullptr;
    engine::RectTransform* banner = bannerObject ? bannerObject->GetRectTransform() : nullptr;
    engine::RectTransform* own = GetGameObject().GetRectTransform();
    if (!banner || !own) return;
    // Each notice starts from the scene's place, not from where the last one went.
    if (!bannerHomeKnown_) {
        bannerHome_ = banner->AnchoredPosition();
        bannerHomeKnown_ = true;
    }
    banner->SetAnchoredPosition(bannerHome_);
    const engine::Rect area = WorldRect(*own);
    // The clip scales the banner (from nothing, after the last notice's close): its place is
    // judged at its full size.
    const engine::Vec3 scale = banner->LocalScale();
    banner->SetLocalScale({1, 1, 1});
    const engine::Rect shown = WorldRect(*banner);
    banner->SetLocalScale(scale);
    const engine::Vec2 size{shown.width, shown.height};
    const engine::Vec2 home = shown.center();
    const std::vector<engine::Rect> keepClear = KeepClearRects(area), bubbles = BubbleRects();
    std::vector<engine::Rect> both = bubbles;
    for (const engine::Rect& label : LabelRects()) both.push_back(label);
    engine::Vec2 centre = ChooseCentre(area, size, home, keepClear, both);
    if (CoveredBy(centre, size, both) > 0) centre = ChooseCentre(area, size, home, keepClear, bubbles);
    if (centre.x == home.x && centre.y == home.y) return;
    // From world units to the banner's parent's.
    const engine::Vec3 parentScale = own->LossyScale();
    if (parentScale.x == 0 || parentScale.y == 0) return;
    banner->SetAnchoredPosition(bannerHome_ + engine::Vec2{(centre.x - home.x) / parentScale.x, (centre.y - home.y) / parentScale.y});
}

}  // namespace Root
