#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class ScoreLabelCanvas;

// A floating "+points" label: it rises by moveOffsetY and fades out over lifeTime seconds of
// game time, then goes back to its pool. Newer labels may push it aside (Move).
class ScoreLabel : public engine::Component {
public:
    // --- Scene fields ---
    float lifeTime = 1.0f;
    int moveOffsetY = 60;
    engine::Weak<engine::Text> scoreText;

    engine::Weak<engine::RectTransform> rectTransform;
    engine::Weak<engine::LayoutGroup> _layoutGroup;
    engine::Vec3 startMovementPosition, endMovementPosition;
    float elapsedTime = 0;

    // Takes its own node, rectangle and layout group once.
    void Init();
    // Starts the label's life: the points (empty for none) after the tags and a plus sign.
    void Show(const std::string& score, engine::RectTransform* canvasRT, bool isBonusScoreLabel, const std::string& textTags);
    // Pushes a living label by offset and lets it go on from there over its remaining life.
    void Move(engine::Vec3 offset, engine::RectTransform* canvasRT);
    void ContinueNormalMovement();
    // Puts a living label offset further at once and lets it rise on from there: a glide would
    // leave it on the face it steps off.
    void StepBy(engine::Vec3 offset);
    // It rose from speaker's bubble point and keeps off the other heads it meets while it
    // rises, once (ScoreLabelCanvas::StepOffHeads).
    void KeepOffHeadsBut(engine::GameObject* speaker);
    bool KeepsOffHeads() const { return keepsOffHeads_; }
    const engine::GameObject* OwnHead() const { return ownHead_.Get(); }
    void MarkSteppedOffHeads() { keepsOffHeads_ = false; }
    void DestroyMe();
    // Widens its rectangle to the widest of its texts, so it is measured at its final size.
    void FitToTexts();
    // Where its rise ends for a start at height y: moveOffsetY higher, or as much lower near
    // the top (halfHeight: half the canvas's height).
    float RiseEnd(float y, float halfHeight) const;
    engine::Routine ShowScoreTextWithDelay(float delay);

    // --- Virtual operations, in this order ---
    virtual void ReturnToPool();
    // The points' transparency; at 0 or below the label ends.
    virtual void UpdateAlpha(float value);
    void Update() override;

    engine::Transform* CachedTransform() const { return cachedTransform_.Get(); }
    void SetCachedTransform(engine::Transform* transform) { cachedTransform_.Reset(transform); }
    bool Initialized() const { return _initialized; }
    // The canvas that showed it last; it goes back to that canvas's pools.
    void SetCanvas(ScoreLabelCanvas* canvas);
    ScoreLabelCanvas* Canvas() const;

protected:
    // The quartic fade of the points from `from` to 0 over `duration` seconds.
    void StartFade(float from, float duration);

private:
    void MoveTo(engine::Vec3 target, float seconds, bool thenContinue);

    engine::Weak<engine::Transform> cachedTransform_;
    engine::Weak<ScoreLabelCanvas> canvas_;
    engine::Weak<engine::GameObject> ownHead_;
    bool _initialized = false;
    bool keepsOffHeads_ = false;
};

}  // namespace Root
