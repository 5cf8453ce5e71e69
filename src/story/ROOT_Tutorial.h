#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/Bubble.h"
#include "story/TutorialData.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class ROOT_TutorialManager;
class TutorialTriggerEvent;

// One tutorial: the behaviour of one Tutorials row. Its trigger gives it the chance to
// activate (not seen, not prepared, conditions met); the manager activates it; it shows its
// bubbles, highlights its objects and waits for the click that finishes its step.
class ROOT_Tutorial {
public:
    using ObjectAction = std::function<void(ROOT_Tutorial*, engine::GameObject*)>;

    static inline const std::string BlockMovementAction = "blockMovement";
    static inline const std::string SkipClickAction = "skipClick";
    static inline const std::string BlockTimelineAction = "blockTimeline";
    static inline const std::string NoPointerAction = "noPointer";
    static inline const std::string StartTutorialChainAction = "startTutorialChain";
    static inline const std::string FinishTutorialChainAction = "finishTutorialChain";
    static constexpr float DefaultSpotlightRadius = 300;
    // Depth of the highlight marker.
    static constexpr float SpotlightDepth = -9;

    ROOT_Tutorial();
    virtual ~ROOT_Tutorial();
    ROOT_Tutorial(const ROOT_Tutorial&) = delete;
    ROOT_Tutorial& operator=(const ROOT_Tutorial&) = delete;

    // TypeID, ID and the trigger's text.
    virtual std::string ToString() const;
    virtual TutorialTriggerEvent* TriggerEvent() const { return _triggerEvent.get(); }
    virtual bool ConditionsMet() const;

    // Takes the row, its trigger (owned from now on), the activation and the object handlers;
    // arms the trigger unless the profile has the tutorial as seen.
    virtual void Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger,
                      std::function<void()> onActivation, ObjectAction handleAction, ObjectAction clearAction);
    virtual void InitTriggerEvent();
    // The trigger's action: activation when not seen, not prepared and the conditions hold.
    virtual void HandleAction();
    // Called by the manager's activation routine.
    virtual void Activate();
    virtual void HandeSceneObjectAction(engine::GameObject* object);
    virtual void HandeSceneObjectActionClear(engine::GameObject* object);
    // The active scene object of that name anywhere in the loaded scenes (FindShownByName).
    virtual engine::GameObject* GetObjectToSelect(const std::string& name);
    // The first active object of that name that is shown: a closed popup keeps its objects
    // active under a switched-off canvas, and a tip pointed there would point at nothing. An
    // object only hidden ones bear the name of is still found, as the first active one.
    static engine::GameObject* FindShownByName(const std::string& name);
    // The first descendant of area with that name (children first); none without an area.
    virtual engine::GameObject* TryGetCloseSceneObjectFromName(engine::GameObject* area, const std::string& name);
    // The end of the step: closes, tells the hub, leaves the trigger until refreshed.
    virtual void FinishCurrentEvent();
    // Removes what activation showed; also used alone by a forced finish.
    virtual void CloseTutorial();

    void SetSeen();
    void ShowClickToContinuePopup();
    void RemoveAllTutorialBubbles();
    void UnsubscribeFromEvents();
    void Refresh();
    bool IsTutorialChainStart() const { return CheckForTutorialAction(StartTutorialChainAction); }
    bool IsTutorialChainFinish() const { return CheckForTutorialAction(FinishTutorialChainAction); }
    bool CheckForTutorialAction(const std::string& action) const;
    void ClearObjectsToSelect() { objectsToSelect.clear(); }
    void SetBoosterIsActive(bool value) { _boosterIsActiveCondition = value; }
    // No object found, or the last one is gone.
    bool IsObjectToSelectNull() const;
    // At least one object found and all active.
    bool IsObjectToSelectActive() const;

    const TutorialData& Data() const { return _data; }
    const std::string& ID() const { return _data.ID; }
    bool Seen() const { return seen; }
    bool PreparedForActivation = false;
    float TriggerDelay() const { return triggerDelay; }
    const std::vector<engine::Weak<engine::GameObject>>& ObjectsToSelect() const { return objectsToSelect; }
    const std::vector<engine::Weak<Bubble>>& TutorialBubbles() const { return _tutorialBubbles; }

    // Runs FinishCurrentEvent; kept by identity so the object handlers can remove it again.
    std::shared_ptr<const std::function<void()>> finishCurrentEventClickAction;
    std::function<void()> finishCurrentEventSystemAction;

    // A click listener the object handlers added to a button, so closing can remove it.
    void KeepButtonClick(engine::Button* button, engine::Subscription subscription);
    // Removes the kept listener of that button; false when there is none.
    bool DropButtonClick(engine::Button* button);

protected:
    // Highlights the targets into list: each found object is added, and unless "noPointer",
    // the first marker is moved onto it.
    void SetSpotlightToSceneObjects(const std::vector<TutorialObjectToSpotlight>& targets,
                                    std::vector<engine::Weak<engine::GameObject>>& list);
    // Any click finishes the step.
    void InitiateClickToContinueTutorial();
    void SetTutorialBubbles();
    static ROOT_TutorialManager* Manager();

    TutorialData _data;
    std::unique_ptr<TutorialTriggerEvent> _triggerEvent;
    bool seen = false;
    bool _boosterIsActiveCondition = false;
    float triggerDelay = 0;
    std::function<void()> onActivationTrigger;
    std::vector<engine::Weak<engine::GameObject>> objectsToSelect;
    std::vector<engine::Weak<Bubble>> _tutorialBubbles;
    ObjectAction onHandleAction;
    ObjectAction onClearAction;

private:
    struct ButtonClick {
        engine::Weak<engine::Button> button;
        engine::Subscription subscription;
    };
    std::vector<ButtonClick> buttonClicks_;
};

}  // namespace Root
