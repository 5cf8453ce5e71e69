/*
 * Runs one floating label from its showing to its return to the pool. Show sets the text and
 * starts two tweens over lifeTime: a fade, which ends the label when alpha reaches 0, and a rise.
 * Move and StepBy shift a living label and then let it finish the rise in the time it has left,
 * counted by elapsedTime. A label can end inside StartFade, so its callers check that it is still
 * active before they move it.
 */
#include "screens/ScoreLabel.h"

#include <algorithm>
#include <functional>

#include "core/ROOT_CameraManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/ScoreLabelCanvas.h"

namespace Root {

namespace {

constexpr float kDisplaceSeconds = 0.2f;
constexpr float kAboveTopStartDrop = 300;
const char* const kFadeTween = "ScoreLabelFade";
const char* const kMoveTween = "ScoreLabelMove";

float HalfHeight(const engine::RectTransform* canvasRT) { return canvasRT ? canvasRT->Size().y / 2 : 0; }

float TopMargin() {
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    return cameras ? cameras->GetMinBonusLabelCanvasOffset() : 0;
}

}  // namespace

void ScoreLabel::SetCanvas(ScoreLabelCanvas* canvas) { canvas_.Reset(canvas); }
ScoreLabelCanvas* ScoreLabel::Canvas() const { return canvas_.Get(); }

void ScoreLabel::Init() {
    if (_initialized) return;
    cachedTransform_.Reset(&GetTransform());
    rectTransform.Reset(GetGameObject().GetRectTransform());
    _layoutGroup.Reset(GetGameObject().GetComponent<engine::LayoutGroup>());
    _initialized = true;
}

void ScoreLabel::Update() { elapsedTime += GetWorld().GetTime().DeltaTime(); }

void ScoreLabel::StartFade(float from, float duration) {
    // No time left: the label ends here and now, through UpdateAlpha and DestroyMe, without a
    // tween.
    if (duration <= 0) {
        UpdateAlpha(0);
        return;
    }
    // With InQuart the label stays readable for long: halfway from 1 to 0 the alpha is still 1 -
    // 0.5^4, about 0.94.
    engine::TweenOptions options{{"name", std::string(kFadeTween)},
                                 {"from", from},
                                 {"to", 0.0f},
                                 {"time", duration},
                                 {"easetype", engine::Ease::InQuart},
                                 {"onupdate", std::function<void(float)>([this](float value) { UpdateAlpha(value); })}};
    engine::Tween::ValueTo(gameObject(), options);
}

void ScoreLabel::MoveTo(engine::Vec3 target, float seconds, bool thenContinue) {
    engine::TweenOptions options{{"name", std::string(kMoveTween)},
                                 {"position", target},
                                 {"time", seconds},
                                 {"islocal", true},
                                 {"easetype", engine::Ease::Linear}};
    if (thenContinue) options.Set("oncomplete", std::function<void()>([this] { ContinueNormalMovement(); }));
    engine::Tween::MoveTo(gameObject(), options);
}

void ScoreLabel::FitToTexts() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    float widest = 0;
    for (engine::Text* text : GetGameObject().GetComponentsInChildren<engine::Text>(true))
        if (text->GetGameObject().ActiveSelf()) widest = std::max(widest, text->PreferredWidth());
    if (engine::LayoutGroup* group = _layoutGroup.Get()) widest += group->padding.Horizontal();
    // The rectangle only grows here, so a reused label keeps the widest size it has been given.
    if (widest > rect->SizeDelta().x) rect->SetSizeDelta({widest, rect->SizeDelta().y});
}

void ScoreLabel::Show(const std::string& score, engine::RectTransform* canvasRT, bool isBonusScoreLabel,
                      const std::string& textTags) {
    Init();
    // A pooled label keeps off heads only when its showing asks for it again.
    keepsOffHeads_ = false;
    ownHead_.Reset();
    engine::Text* points = scoreText.Get();
    if (points) {
        points->text.clear();
        if (!score.empty()) points->text = textTags + "+" + score;
        points->color.a = 1;
    }
    if (isBonusScoreLabel && points) {
        // The title first, the points a moment later.
        points->GetGameObject().SetActive(false);
        const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
        StartRoutine(ShowScoreTextWithDelay(config ? config->BonusScoreShowDelay() : 0.2f));
    }
    StartFade(1, lifeTime);
    if (!GetGameObject().ActiveInHierarchy()) return;  // ended at once (no life)

    const float halfHeight = HalfHeight(canvasRT);
    const engine::Vec3 start = GetTransform().LocalPosition();
    const engine::Vec3 end{start.x, RiseEnd(start.y, halfHeight), start.z};
    startMovementPosition = start;
    if (start.y > halfHeight) startMovementPosition = {start.x, halfHeight - kAboveTopStartDrop, start.z};
    endMovementPosition = end;
    MoveTo(end, lifeTime, false);
    FitToTexts();
}

float ScoreLabel::RiseEnd(float y, float halfHeight) const {
    // Near the top the label travels downwards instead.
    const float up = y + static_cast<float>(moveOffsetY);
    // Example with half height 540, margin 100 and moveOffsetY 60: from 380 the label ends at 440,
    // which still fits; from 390 it would reach 450, so it sinks to 330.
    return up > halfHeight - TopMargin() ? y - static_cast<float>(moveOffsetY) : up;
}

void ScoreLabel::Move(engine::Vec3 offset, engine::RectTransform* canvasRT) {
    // Ends the fade along with the move; the fade is started again below from the present alpha,
    // so the label does not flash back to full.
    engine::Tween::Stop(gameObject());
    // With lifeTime 1 and 0.4 s gone, 0.6 s remain; the push takes 0.2 of them and
    // ContinueNormalMovement gets the last 0.4.
    const float remaining = lifeTime - elapsedTime;
    engine::Text* points = scoreText.Get();
    StartFade(points ? points->color.a : 1, remaining);
    if (!GetGameObject().ActiveInHierarchy()) return;  // its life was over

    const engine::Vec3 current = GetTransform().LocalPosition();
    engine::Vec3 newStart = current + offset;
    // The way from start to end is kept: with start 0, end 60 and a label at 30 pushed by 20, the
    // new start is 50 and the new end 110.
    const engine::Vec3 newEnd = endMovementPosition - startMovementPosition + newStart;
    if (newStart.y > HalfHeight(canvasRT)) newStart = {current.x + offset.x, current.y - offset.y, current.z + offset.z};
    startMovementPosition = newStart;
    endMovementPosition = newEnd;
    MoveTo(newStart, kDisplaceSeconds, true);
}

void ScoreLabel::StepBy(engine::Vec3 offset) {
    // Only the move stops; the fade runs on, so the label's life is not changed.
    engine::Tween::StopByName(gameObject(), kMoveTween);
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + offset);
    // Both ends shift together, so a later Move still finds the same distance between them.
    startMovementPosition = startMovementPosition + offset;
    endMovementPosition = endMovementPosition + offset;
    ContinueNormalMovement();
}

void ScoreLabel::KeepOffHeadsBut(engine::GameObject* speaker) {
    // Show clears this setting, so the call has to come after Show.
    ownHead_.Reset(speaker);
    keepsOffHeads_ = true;
}

void ScoreLabel::ContinueNormalMovement() {
    const float remaining = lifeTime - elapsedTime;
    if (remaining > 0) MoveTo(endMovementPosition, remaining, false);
}

void ScoreLabel::UpdateAlpha(float value) {
    if (engine::Text* points = scoreText.Get()) points->color.a = value;
    if (value <= 0) DestroyMe();
}

void ScoreLabel::DestroyMe() {
    // Tweens and routines stop first: otherwise a waiting ShowScoreTextWithDelay could switch on
    // the points of a label already back in its pool. elapsedTime is cleared here because Show
    // does not do it, and a reused label would start with its life partly spent.
    engine::Tween::Stop(gameObject());
    StopAllRoutines();
    if (ScoreLabelCanvas* canvas = canvas_.Get()) canvas->Forget(this);
    elapsedTime = 0;
    ReturnToPool();
}

void ScoreLabel::ReturnToPool() {
    ScoreLabelCanvas* canvas = canvas_.Get();
    if (canvas && canvas->scoreLabelPool) canvas->scoreLabelPool->ReturnToPool(this);
    else GetGameObject().SetActive(false);
}

engine::Routine ScoreLabel::ShowScoreTextWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    if (engine::Text* points = scoreText.Get()) points->GetGameObject().SetActive(true);
}

}  // namespace Root
