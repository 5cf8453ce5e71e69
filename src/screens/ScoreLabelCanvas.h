#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "screens/BonusLabelPool.h"
#include "screens/ScoreLabelPool.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

class BubbleSpeaker;
class ROOT_UIManager;

// The canvas of the floating score, bonus and warning labels (the UI manager's
// scoreLabelCanvas). Labels come from pools and are kept apart vertically: a new label stays
// where it appears and pushes the older ones it covers.
class ScoreLabelCanvas : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::GameObject> scoreLabelPrefab, bonusLabelPrefab, warningLabelPrefab;

    // On screen, newest first.
    std::list<engine::Weak<ScoreLabel>> scoreLabels;
    engine::Weak<engine::RectTransform> canvasRT;
    std::unique_ptr<BonusLabelPool> bonusLabelPool, warningLabelPool;
    std::unique_ptr<ScoreLabelPool> scoreLabelPool;

    // The UI manager's canvas; none when it has none.
    static ScoreLabelCanvas* Of(const ROOT_UIManager* ui);

    // Takes its node and rectangle and fills the three pools.
    void Start() override;
    void LateUpdate() override;

    // A score label at a world point.
    void ShowScoreLabel(engine::Vec3 scorePosition, int score);
    // A bonus label titled label with the points, at the speaker's bubble point.
    void ShowScoreLabel(BubbleSpeaker* bs, int score, const std::string& label, float extraOffset);
    // A warning label titled label, without points.
    void ShowWarningLabel(BubbleSpeaker* bs, const std::string& label);
    void ShowBonusLabel(BubbleSpeaker* bs, const std::string& label, const std::string& score, BonusLabelPool* pool,
                        float extraOffset);
    // The point seen by the main camera, in the canvas rectangle's local units (z = 0).
    engine::Vec3 GetLocalPointByWorldPoint(engine::Vec3 point) const;
    void UpdateScoreLabelPositions(float extraOffset);
    // A label's rectangle at its local position moved by offset.
    static engine::Rect GetRect(const ScoreLabel& label, engine::Vec2 offset);
    // Strict overlap (touching edges do not count); negative sizes are normalised first.
    static bool Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area);
    // A label that ended leaves the list.
    void Forget(ScoreLabel* label);
    // Where a label of this size placed at centre starts, all in canvas-local units: there when
    // neither it nor its rise (riseEnd: the height the rise from a start height ends at) meets
    // any of heads; else the nearest of just above the heads it meets (rising, or sinking near
    // the top), just right of them and just left of them, inside area, whose rise meets none;
    // else there all the same.
    static engine::Vec2 ClearOfHeads(const engine::Rect& area, engine::Vec2 size, engine::Vec2 centre,
                                     const std::function<float(float)>& riseEnd, const std::vector<engine::Rect>& heads);
    // A bonus or warning label whose words someone other than its speaker has come under while
    // it rises steps, at once, to the place ClearOfHeads gives for the rest of its rise; once
    // in its life, and only with room (else it rises on where it is), so it never hops about.
    void StepOffHeads();

    engine::Transform* CachedTransform() const { return cachedTransform_.Get(); }
    void SetCachedTransform(engine::Transform* transform) { cachedTransform_.Reset(transform); }

private:
    // A label from the pool, ready for its next life; none without a pool or template.
    template <class T, class Pool>
    T* Take(Pool* pool);
    void Place(ScoreLabel& label, engine::Vec3 local);
    void Insert(ScoreLabel& label, float extraOffset);
    // The faces on show with their owners, canvas-local; and those of them not the speaker's.
    std::vector<std::pair<const engine::GameObject*, engine::Rect>> Heads();
    static std::vector<engine::Rect> But(const std::vector<std::pair<const engine::GameObject*, engine::Rect>>& heads,
                                         const engine::GameObject* speaker);
    // Where labels may stand: the canvas, 10 units in at the sides.
    engine::Rect LabelArea() const;

    engine::Weak<engine::Transform> cachedTransform_;
};

}  // namespace Root
