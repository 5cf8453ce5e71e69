/*
 * Shows score, bonus and warning labels on one canvas and keeps them off each other and off the
 * actors' heads. A showing takes a label from a pool, places it, calls its Show and then inserts
 * it at the front of scoreLabels, which pushes older labels out of its way. That order matters,
 * because Show reads the placed position as the start of the rise and may end the label at once.
 * LateUpdate then lets a label that meets a head step aside once. scoreLabels holds weak
 * references, and Forget takes a label out when it ends.
 */
#include "screens/ScoreLabelCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

constexpr float kEdgeInset = 10;
constexpr float kPushGap = 2;
constexpr int kBonusLabelsMade = 10, kWarningLabelsMade = 5, kScoreLabelsMade = 5;

engine::Rect Normalised(engine::Rect r) {
    // A width of -4 at x 10 becomes a width of 4 at x 6, the same area; the overlap test needs
    // each minimum below its maximum.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

}  // namespace

ScoreLabelCanvas* ScoreLabelCanvas::Of(const ROOT_UIManager* ui) {
    return ui ? dynamic_cast<ScoreLabelCanvas*>(ui->scoreLabelCanvas.Get()) : nullptr;
}

void ScoreLabelCanvas::Start() {
    cachedTransform_.Reset(&GetTransform());
    canvasRT.Reset(GetGameObject().GetRectTransform());
    // No size limit: showing a label never fails for want of one.
    bonusLabelPool = std::make_unique<BonusLabelPool>();
    bonusLabelPool->Init(bonusLabelPrefab.Get(), -1, kBonusLabelsMade, &GetTransform());
    warningLabelPool = std::make_unique<BonusLabelPool>();
    warningLabelPool->Init(warningLabelPrefab.Get(), -1, kWarningLabelsMade, &GetTransform());
    scoreLabelPool = std::make_unique<ScoreLabelPool>();
    scoreLabelPool->Init(scoreLabelPrefab.Get(), -1, kScoreLabelsMade, &GetTransform());
}

template <class T, class Pool>
T* ScoreLabelCanvas::Take(Pool* pool) {
    T* label = pool ? pool->GetFromPool() : nullptr;
    if (!label) return nullptr;
    // Set on every take, because the label finds its pool and Forget through its canvas when it
    // ends.
    label->SetCanvas(this);
    label->Init();
    return label;
}

void ScoreLabelCanvas::Place(ScoreLabel& label, engine::Vec3 local) {
    engine::Transform& t = label.GetTransform();
    t.SetLocalPosition(local);
    t.SetLocalScale({1, 1, 1});
}

void ScoreLabelCanvas::Insert(ScoreLabel& label, float extraOffset) {
    // A label without life ended during its Show and is back in its pool already.
    if (!label.GetGameObject().ActiveSelf()) return;
    // Removed first, so a reused label is not listed twice. At the front it counts as the newest
    // and keeps its place while the others move.
    Forget(&label);
    scoreLabels.emplace_front(&label);
    UpdateScoreLabelPositions(extraOffset);
}

engine::Vec3 ScoreLabelCanvas::GetLocalPointByWorldPoint(engine::Vec3 point) const {
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    engine::RectTransform* rect = canvasRT.Get();
    if (!camera || !rect) return {point.x, point.y, 0};
    engine::Vec2 local;
    if (!engine::ScreenPointToLocalPoint(*rect, camera->WorldToScreenPoint(point), local)) return {};
    return {local.x, local.y, 0};
}

void ScoreLabelCanvas::ShowScoreLabel(engine::Vec3 scorePosition, int score) {
    ScoreLabel* label = Take<ScoreLabel>(scoreLabelPool.get());
    if (!label) return;
    const engine::Vec3 a = GetLocalPointByWorldPoint(scorePosition);
    Place(*label, {a.x, a.y, GetTransform().LocalPosition().z});
    label->Show(std::to_string(score), canvasRT.Get(), false, ROOT_LangManager::Translate("ui_checkout_score_tags"));
    Insert(*label, 0);
}

void ScoreLabelCanvas::ShowScoreLabel(BubbleSpeaker* bs, int score, const std::string& label, float extraOffset) {
    ShowBonusLabel(bs, label, std::to_string(score), bonusLabelPool.get(), extraOffset);
}

void ScoreLabelCanvas::ShowWarningLabel(BubbleSpeaker* bs, const std::string& label) {
    // Callers pass a text key ("inventory_full"); an unknown key shows as it is.
    ShowBonusLabel(bs, ROOT_LangManager::Translate(label), "", warningLabelPool.get(), 0);
}

void ScoreLabelCanvas::ShowBonusLabel(BubbleSpeaker* bs, const std::string& label, const std::string& score,
                                      BonusLabelPool* pool, float extraOffset) {
    BonusLabel* bonus = Take<BonusLabel>(pool);
    if (!bonus) return;
    const engine::Vec3 a = GetLocalPointByWorldPoint(bs ? bs->BubblePoint() : GetTransform().Position());
    bonus->SetText(label);
    // The text must be in place and measured before the size is read: the edge and head tests
    // below depend on the final width.
    bonus->FitToTexts();
    const engine::RectTransform* own = bonus->rectTransform.Get();
    const float hw = own ? own->Size().x / 2 : 0;
    const engine::Vec2 canvasSize = canvasRT ? canvasRT->Size() : engine::Vec2{};
    const float HW = canvasSize.x / 2, HH = canvasSize.y / 2;
    float x = a.x;
    // With HW 400 and hw 50, a point at -380 would put the left edge at -430; x becomes 50 - 400 +
    // 10 = -340, so the edge lies 10 inside. On the right, 380 becomes 340 in the same way.
    if (a.x - hw < -HW) x = hw - HW + kEdgeInset;
    if (a.x + hw > HW) x -= a.x + hw - HW + kEdgeInset;
    // A point above the top edge is mirrored below it.
    float y = a.y > HH ? HH - (a.y - HH) : a.y;
    // Off the faces of the actors about (a critter found beside a worker), where there is room;
    // the speaker's own head is where its label belongs.
    engine::GameObject* speaker = bs ? bs->gameObject() : nullptr;
    if (own) {
        const engine::Vec2 at = ClearOfHeads(LabelArea(), own->Size(), {x, y}, [bonus, HH](float from) { return bonus->RiseEnd(from, HH); },
                                             But(Heads(), speaker));
        x = at.x;
        y = at.y;
    }
    Place(*bonus, {x, y, GetTransform().LocalPosition().z});
    bonus->Show(score, canvasRT.Get(), ROOT_LangManager::Translate("ui_bonus_score_tags"));
    bonus->KeepOffHeadsBut(speaker);
    Insert(*bonus, extraOffset);
}

std::vector<std::pair<const engine::GameObject*, engine::Rect>> ScoreLabelCanvas::Heads() {
    std::vector<Actor*> actors;
    return BubbleCanvas::ActorHeadsIn(GetWorld(), [this](engine::Vec3 p) { return GetLocalPointByWorldPoint(p); }, actors);
}

std::vector<engine::Rect> ScoreLabelCanvas::But(const std::vector<std::pair<const engine::GameObject*, engine::Rect>>& heads,
                                                const engine::GameObject* speaker) {
    std::vector<engine::Rect> others;
    for (const auto& [owner, head] : heads)
        if (owner != speaker) others.push_back(head);
    return others;
}

engine::Rect ScoreLabelCanvas::LabelArea() const {
    const engine::Vec2 canvasSize = canvasRT ? canvasRT->Size() : engine::Vec2{};
    // The origin is the canvas centre. The inset applies to the left and right only; a label may
    // touch the top and bottom edges.
    return {-canvasSize.x / 2 + kEdgeInset, -canvasSize.y / 2, canvasSize.x - 2 * kEdgeInset, canvasSize.y};
}

void ScoreLabelCanvas::LateUpdate() { StepOffHeads(); }

void ScoreLabelCanvas::StepOffHeads() {
    // Gathered at most once a call, and only when some label still has to keep off heads.
    std::optional<std::vector<std::pair<const engine::GameObject*, engine::Rect>>> all;
    for (auto& weak : scoreLabels) {
        ScoreLabel* label = weak.Get();
        const engine::RectTransform* own = label ? label->rectTransform.Get() : nullptr;
        if (!own || !label->KeepsOffHeads() || !label->GetGameObject().ActiveInHierarchy()) continue;
        if (!all) all = Heads();
        const engine::Vec3 now = label->GetTransform().LocalPosition();
        const engine::Vec2 size = own->Size();
        const std::vector<engine::Rect> heads = But(*all, label->OwnHead());
        const engine::Rect words{now.x - size.x / 2, now.y - size.y / 2, size.x, size.y};
        engine::Rect unused;
        if (std::none_of(heads.begin(), heads.end(), [&](const engine::Rect& head) { return Intersects(words, head, unused); })) continue;
        // The rest of its rise, from wherever it goes.
        const float rest = label->endMovementPosition.y - now.y;
        // The end moves along with the start: a label at 100 with 40 still to rise, put at 150,
        // ends at 190.
        const engine::Vec2 at = ClearOfHeads(LabelArea(), size, {now.x, now.y}, [rest](float from) { return from + rest; }, heads);
        // Getting the same point back means there was no room; the mark stays, so the label tries
        // again on the next call.
        if (at.x == now.x && at.y == now.y) continue;
        label->MarkSteppedOffHeads();
        label->StepBy({at.x - now.x, at.y - now.y, 0});
    }
}

engine::Rect ScoreLabelCanvas::GetRect(const ScoreLabel& label, engine::Vec2 offset) {
    const engine::Vec3 p = label.GetTransform().LocalPosition();
    const engine::RectTransform* rect = label.rectTransform.Get();
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{};
    return {p.x + offset.x, p.y + offset.y, size.x, size.y};
}

bool ScoreLabelCanvas::Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area) {
    r1 = Normalised(r1);
    r2 = Normalised(r2);
    // Rectangles that only share an edge do not meet, and area is left untouched then.
    if (!(r1.xMin() < r2.xMax() && r1.xMax() > r2.xMin() && r1.yMin() < r2.yMax() && r1.yMax() > r2.yMin())) return false;
    const float x = std::max(r1.xMin(), r2.xMin()), y = std::max(r1.yMin(), r2.yMin());
    area = {x, y, std::max(0.0f, std::min(r1.xMax(), r2.xMax()) - x), std::max(0.0f, std::min(r1.yMax(), r2.yMax()) - y)};
    return true;
}

void ScoreLabelCanvas::UpdateScoreLabelPositions(float extraOffset) {
    // Move may end a label, and its DestroyMe takes it out of scoreLabels through Forget, so the
    // loops run over a copy.
    std::vector<ScoreLabel*> labels;
    for (auto& weak : scoreLabels)
        if (ScoreLabel* label = weak.Get()) labels.push_back(label);
    const size_t n = labels.size();
    std::vector<bool> moved(n, false);
    std::vector<engine::Vec2> offset(n);
    // Pushes add up from newest to oldest. Label 0 never moves, and a label pushed onto an older
    // one pushes that one in turn, since its planned offset counts in the later comparisons.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            engine::Rect area;
            if (!Intersects(GetRect(*labels[i], offset[i]), GetRect(*labels[j], offset[j]), area)) continue;
            moved[j] = true;
            // An overlap 12 high moves the older label up by 14, plus extraOffset when it is the
            // newest label that pushes.
            offset[j].y += area.height + kPushGap + (i == 0 ? extraOffset : 0);
        }
    }
    for (size_t j = 0; j < n; ++j)
        if (moved[j]) labels[j]->Move({offset[j].x, offset[j].y, 0}, canvasRT.Get());
}

// Tests the whole vertical way of the label, from its start to where riseEnd puts it, not just the
// starting place. If that way meets heads, it tries a few places above and beside them and takes
// the nearest one that starts inside the area and whose own way meets no head. Without such a
// place, or when no head was met, centre comes back unchanged.
engine::Vec2 ScoreLabelCanvas::ClearOfHeads(const engine::Rect& area, engine::Vec2 size, engine::Vec2 centre,
                                            const std::function<float(float)>& riseEnd, const std::vector<engine::Rect>& heads) {
    // A little air between a label and the head it avoids.
    constexpr float kGap = 4;
    engine::Rect unused;
    auto path = [&](engine::Vec2 c) {
        const float end = riseEnd(c.y);
        const float low = std::min(c.y, end) - size.y / 2, high = std::max(c.y, end) + size.y / 2;
        return engine::Rect{c.x - size.x / 2, low, size.x, high - low};
    };
    auto clear = [&](engine::Vec2 c) {
        const engine::Rect p = path(c);
        return std::none_of(heads.begin(), heads.end(), [&](const engine::Rect& head) { return Intersects(p, head, unused); });
    };
    std::vector<engine::Rect> met;
    for (const engine::Rect& head : heads)
        if (Intersects(path(centre), head, unused)) met.push_back(Normalised(head));
    if (met.empty()) return centre;
    // The heads met are taken as one block: a place chosen beside only the first could still lie
    // on the next.
    float top = met[0].yMax(), left = met[0].xMin(), right = met[0].xMax();
    for (const engine::Rect& head : met) {
        top = std::max(top, head.yMax());
        left = std::min(left, head.xMin());
        right = std::max(right, head.xMax());
    }
    const float rise = std::abs(riseEnd(centre.y) - centre.y);
    const float above = top + kGap + size.y / 2;
    // A label 20 high over a head whose top is at 50 gets 50 + 4 + 10 = 64. The second place
    // serves a label that sinks from there: with a way of 60 it starts at 124 and ends at 64,
    // still above the head.
    const engine::Vec2 candidates[] = {{centre.x, above}, {centre.x, above + rise}, {right + kGap + size.x / 2, centre.y},
                                       {left - kGap - size.x / 2, centre.y}};
    std::optional<engine::Vec2> best;
    float bestMove = 0;
    for (const engine::Vec2 c : candidates) {
        if (c.x - size.x / 2 < area.xMin() || c.x + size.x / 2 > area.xMax() || c.y - size.y / 2 < area.yMin() ||
            c.y + size.y / 2 > area.yMax() || !clear(c))
            continue;
        const float move = std::abs(c.x - centre.x) + std::abs(c.y - centre.y);
        // Strictly less, so on a tie the earlier candidate wins: above before the sides, right
        // before left.
        if (!best || move < bestMove) {
            best = c;
            bestMove = move;
        }
    }
    return best.value_or(centre);
}

void ScoreLabelCanvas::Forget(ScoreLabel* label) {
    // References to labels that no longer exist are dropped in the same pass, so they do not pile
    // up.
    scoreLabels.remove_if([label](const engine::Weak<ScoreLabel>& weak) { return !weak || weak.Get() == label; });
}

}  // namespace Root
