#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace engine {
class Slider;
}

namespace Root {
class Actor;
class Bubble;
class BubbleSpeaker;
class PathWalker;
}  // namespace Root

namespace TimeManagement {

class Stageable;
class TM_Mechanics;

// A job of several visits: a worker standing at it fills a progress bar; the work may stop
// by itself at set progress values, and a stageable on the object steps as the job advances.
class TM_ProgressPoint : public OperativeTarget {
public:
    float progress = 0;  // 0..1
    float progressSpeed = 0.1f;
    engine::Weak<engine::Slider> progressBar;
    engine::Weak<OperativeTarget> interruptTarget;
    std::vector<float> interruptProgressValues;
    int currentInterruptProgressIndex = 0;
    int _currentStageIndex = 0;
    engine::Weak<Root::Actor> _actor;
    engine::Weak<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::Weak<Root::Bubble> _bubble;

    // Outside the time-management mechanic the point's object is switched off.
    void Start() override;
    // Progress 0, bar at 0 and hidden, the point hidden, stage 0; takes the object's bubble
    // speaker, actor and stageable (initialised).
    void Init();
    // The same between plays, without the lookups; the interruptions are not restarted.
    void Reset();
    // Activates or deactivates the point's object; when shown the attention bubble follows.
    void Show(bool show);
    // After 1.1 s an exclamation bubble on the point's speaker.
    engine::Routine ShowBubble();
    // A worker arrived: a finished or busy point ends the visit at once, otherwise the
    // work starts.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // The work: progress rises each frame while the worker has nothing else queued.
    engine::Routine Interaction(TM_Operative* operative, std::function<void()> onFinish, TM_Mechanics* mechanics) override;
    // Bar hidden, ProgressPointComplete raised, the stageable at its last stage.
    void OnFullProgress();
    void ActivateHelpers();
    void PlayHelpersPostInteractionAnimation();
    void StopHelpingActor(const std::string& animation, Root::Actor* actor);
    Stageable* GetStageable() const { return _stageable.Get(); }
    // The active points of world, in lookup order, without a search.
    static const std::vector<TM_ProgressPoint*>& Findable(engine::World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Roster<TM_ProgressPoint>;
    int rosterSlot_ = -1;
    // The progress at which the stageable steps next.
    float StageThreshold() const;
};

}  // namespace TimeManagement
