#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace TimeManagement {

// At namespace scope so the event bus can declare them ahead.
enum class ItemCookerState : int { Idle = 0, Cooking = 1, Done = 2, Burned = 3, BeforeBurned = 4 };
struct CookerRecipe : ItemMaker::Recipe {
    engine::Weak<Item> raw;  // shown while raw
    std::vector<engine::Weak<Item>> stages;  // shown in turn while cooking
    engine::Weak<Item> burned;
};

// A place that turns an ingredient into a product over time; the product burns when nobody
// takes it in time. The product's own maker hands it to the worker.
class ItemCooker : public ItemMaker {
public:
    using State = ItemCookerState;
    using CookerRecipe = TimeManagement::CookerRecipe;

    std::vector<CookerRecipe> cookerRecipes;
    // Every display item of the cooker (raw, stages, outputs, burned); one or none shows.
    std::vector<engine::Weak<Item>> items;
    float rawTime = 3;
    float doneTime = 6;
    float burnedTime = 3;
    float beforeBurnedTime = 3;
    float _timer = 0;  // seconds since the cooking started
    // The dial (first child) shows the cooking; its times come from the "timer" values.
    bool useTimerDisplay = true;
    bool unburnable = false;
    bool showRawItem = true;
    bool hideTriggerOnCook = false;
    engine::Weak<engine::Slider> timeSlider;
    bool useColliderSwap = false;
    // The worker that fills the cooker waits there until the product is ready.
    bool holdOperativeForCooking = false;
    // Filling queues the pick-up at once, its predicted item first.
    bool useItemGhostWhileCooking = false;
    bool stopped = false;
    // An ingredient handed over by a maker.
    engine::Weak<Item> receivedItem;
    State currentSate = State::Idle;

    const CookerRecipe* CurrentCookerRecipe() const { return currentRecipe_; }
    engine::GameObject* TriggerOfCurrentCooker() const { return triggerOfCurrentCooker_.Get(); }
    void SetTriggerOfCurrentCooker(engine::GameObject* trigger) { triggerOfCurrentCooker_.Reset(trigger); }
    bool CookRoutineRunning() const { return cookRoutine_.IsRunning(); }

    // Looks up animator, stocker and worker target; hides dial, slider and items; removes the
    // maker from any display item ("Remove component ItemMaker from item ...").
    void Start() override;
    void Init() override;
    // The raw, done and burned times from the balance values qualified by "%" + the location.
    // Each is 0 when the balance data has no such value.
    void SetTimesFromMasterValues();
    void SetTimesFromMasterValues(const std::string& location);
    // Idle, stopped, no cook routine, slider full and hidden.
    void ResetCooker();
    // The location-qualified balance name: name + "%" + location.
    static std::string QualifiedName(const std::string& name, const std::string& location) { return name + "%" + location; }
    // Stops the cook routine (a tap on a ready cooker: the product no longer burns).
    void StopCooker();

    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess, std::function<void()> onFailed) override;
    void OnActionEnd(TM_Operative* operative) override;
    // Fills or empties the cooker (a maker handing an ingredient over passes its sprite).
    void OnActionEnd(TM_Operative* operative, engine::SpriteRenderer* trigger);
    bool PredictSuccess() override;
    const Recipe* GetScheduledRecipe(TM_Operative* operative) override;
    bool OperativeHasInputItem(TM_Operative* operative, Item* item) override;

    // The recipe to cook: the received item's, the worker's compound's, the held input in the
    // lowest slot, else the first without input.
    const CookerRecipe* GetCurrentCookerRecipe(const std::vector<CookerRecipe>& list, TM_Operative* operative);
    // The product while Done or BeforeBurned, else null.
    Item* GetCookedItem() const;
    void ShowItem(Item* item);
    void ShowDisplay(bool show);
    void FadeOutTrigger();
    void FadeInTrigger();
    static void SwitchStateOfCollider(engine::Collider2D* collider);
    // The animator's state bools follow the state.
    void Update() override;

    // One step of the cook routine's clock: the state, display and events for the current
    // _timer. Public so the timing can be driven directly.
    void CookStep(float dt);

protected:
    engine::Routine Cook(engine::Weak<TM_Operative> operative);
    engine::Routine SliderCountdown(float duration);
    void SetState(State state);
    void SetArrowRotation(float degrees);
    void SwapColliders();
    // The product's maker, its recipe index, and whether a slot can take it now.
    bool CanHandOutProduct(TM_Operative* operative) const;

    const CookerRecipe* currentRecipe_ = nullptr;
    engine::Weak<engine::GameObject> triggerOfCurrentCooker_;
    engine::Weak<engine::SpriteRenderer> _triggerSR;
    float _triggerAlfa = 1;
    engine::Weak<engine::GameObject> _timerDisplay, _timerDisplayArrow;
    float _doneSoundTimer = 0;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::Collider2D> _colliderOfCooker, _colliderOfTrigger;
    engine::RoutineHandle cookRoutine_;
    engine::RoutineHandle sliderRoutine_;
    engine::Weak<TM_Operative> cookOperative_;
    float rawForCooking_ = 0, doneForCooking_ = 0;
    float stageStep_ = -120;
    float rotation_ = 0;
};

// A second cooker kind that behaves exactly like ItemCooker.
class FillCooker : public ItemCooker {};

}  // namespace TimeManagement
