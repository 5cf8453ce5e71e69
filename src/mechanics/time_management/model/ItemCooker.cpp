/*
 * Turns an ingredient into a product over time, as a state machine driven by one timer. The same
 * call, OnActionEnd, fills an idle cooker and empties a ready one, so currentSate decides what a
 * visit means. Filling picks a recipe, pays for it and starts the Cook routine, which calls
 * CookStep once a frame; CookStep works out the state, the dial and the shown item from _timer
 * alone. Emptying lets the product's own ItemMaker deliver it and then stops the clock.
 * currentRecipe_ links the two halves: it is set on filling and cleared when the product is taken
 * or thrown out.
 */
#include "mechanics/time_management/model/ItemCooker.h"

#include <algorithm>
#include <cmath>

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/gameplay/VFXManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/BubbleCanvas.h"

namespace TimeManagement {

namespace {

// May be null; callers then read zero times or leave out the per-object bonus.
Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// Indexed by the numeric value of State, so the order must match the enum: BeforeBurned is 4 and
// therefore last. The strings are also the animator's parameter names.
constexpr const char* kStateNames[] = {"Idle", "Cooking", "Done", "Burned", "BeforeBurned"};

}  // namespace

void ItemCooker::Start() { Init(); }

// Works once; later calls return at the guard, so components added afterwards are not picked up
// here. OnActionEnd looks up the stocker and the colliders again for that reason.
void ItemCooker::Init() {
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject& object = GetGameObject();
    _animator.Reset(object.GetComponent<engine::Animator>());
    _stocker.Reset(object.GetComponent<TM_Stocker>());
    thisIsStocker = _stocker.IsAlive();
    _operativeTarget.Reset(object.GetComponent<TimeManagement::OperativeTarget>());
    _spriteRenderer.Reset(object.GetComponent<engine::SpriteRenderer>());
    // The dial is found by position: first child of the cooker, with the arrow as the dial's own
    // first child. Reordering children breaks this. With no dial, ShowDisplay and SetArrowRotation
    // skip the missing objects.
    if (useTimerDisplay && !object.Children().empty()) {
        engine::GameObject* dial = object.Children().front().get();
        _timerDisplay.Reset(dial);
        if (!dial->Children().empty()) _timerDisplayArrow.Reset(dial->Children().front().get());
        ShowDisplay(false);
    }
    if (engine::Slider* slider = timeSlider.Get()) slider->GetGameObject().SetActive(false);
    ShowItem(nullptr);
    // Display items only show; a maker on one would hand it out as a product.
    auto strip = [](const engine::Weak<Item>& shown) {
        Item* item = shown.Get();
        ItemMaker* maker = item ? item->GetComponent<ItemMaker>() : nullptr;
        if (!maker) return;
        Root::ROOT_DebugManager::LogWarning("Remove component ItemMaker from item " + item->GetGameObject().Name());
        item->GetGameObject().GetWorld().Destroy(maker);
    };
    // The output is left out on purpose of this loop: OnActionEnd needs the ItemMaker on the
    // product to hand it to the worker.
    for (const CookerRecipe& recipe : cookerRecipes) {
        strip(recipe.raw);
        strip(recipe.burned);
        for (const auto& stage : recipe.stages) strip(stage);
    }
}

void ItemCooker::SetTimesFromMasterValues() {
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    SetTimesFromMasterValues(profile ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel()) : "");
}

void ItemCooker::SetTimesFromMasterValues(const std::string& location) {
    Root::ROOT_BalanceManager* balance = Balance();
    // A dial shows the "timer" values, any other display the "cooker" ones.
    const std::string prefix = useTimerDisplay ? "timer" : "cooker";
    // Builds names such as "timerRawTime%" followed by the location. beforeBurnedTime is not read
    // here because Cook derives it from the done time.
    auto read = [&](const char* what) {
        return balance ? balance->GetValueFloat(QualifiedName(prefix + what, location), 0) : 0.0f;
    };
    rawTime = read("RawTime");
    doneTime = read("DoneTime");
    burnedTime = read("BurnedTime");
}

// Sends no state event, so listeners are not told of this change. Setting stopped as well as the
// state means that either of the loop's exit conditions in Cook holds.
void ItemCooker::ResetCooker() {
    currentSate = State::Idle;
    stopped = true;
    StopRoutine(cookRoutine_);
    cookRoutine_ = {};
    if (engine::Slider* slider = timeSlider.Get()) {
        StopRoutine(sliderRoutine_);
        slider->SetValue(1);
        slider->GetGameObject().SetActive(false);
    }
}

// Only the clock ends; the state and currentRecipe_ stay, so a Done product can still be collected
// through OnActionEnd.
void ItemCooker::StopCooker() {
    StopRoutine(cookRoutine_);
    cookRoutine_ = {};
}

// --- The action contract ---

void ItemCooker::OnActionStart(TM_Operative* operative, Callback, Callback) { _operative.Reset(operative); }

// A worker filling the cooker directly has no ingredient sprite to fade, hence the null trigger.
void ItemCooker::OnActionEnd(TM_Operative* operative) { OnActionEnd(operative, nullptr); }

// Uses the worker stored by OnActionStart, so that must run first. A recipe without input makes an
// idle cooker accept any worker, while a ready one needs a free inventory slot. Cooking and burned
// always refuse.
bool ItemCooker::PredictSuccess() {
    TM_Operative* operative = _operative.Get();
    switch (currentSate) {
        case State::Idle: return operative && GetCurrentCookerRecipe(cookerRecipes, operative);
        case State::Done:
        case State::BeforeBurned: return operative && operative->InventoryCount() < operative->InventorySize();
        default: return false;
    }
}

// Goes through the recipes in list order, so one without input hides those after it. A cooker
// already in use falls back to the recipe it is working on.
const ItemMaker::Recipe* ItemCooker::GetScheduledRecipe(TM_Operative* operative) {
    if (!operative) return nullptr;
    for (const CookerRecipe& recipe : cookerRecipes) {
        Item* input = recipe.input.Get();
        if (!input || operative->TryUseGhostItem(input)) return &recipe;
    }
    return currentSate != State::Idle ? currentRecipe_ : nullptr;
}

// A received item counts once and is then forgotten. Call this after GetCurrentCookerRecipe, which
// still needs receivedItem to find the recipe. Accepting it here also skips the worker's inventory
// and the base class's stock check, since the item was handed over rather than carried.
bool ItemCooker::OperativeHasInputItem(TM_Operative* operative, Item* item) {
    if (item && item == receivedItem.Get()) {
        receivedItem.Reset();
        return true;
    }
    return ItemMaker::OperativeHasInputItem(operative, item);
}

// The result points into the list passed in. OnActionEnd keeps it in currentRecipe_, so
// cookerRecipes must not be resized or reordered while something is cooking.
const CookerRecipe* ItemCooker::GetCurrentCookerRecipe(const std::vector<CookerRecipe>& list, TM_Operative* operative) {
    if (Item* received = receivedItem.Get())
        for (const CookerRecipe& recipe : list)
            if (recipe.input.Get() == received) return &recipe;
    if (!operative) return nullptr;
    if (Item* virtualItem = operative->virtualItem.Get())
        for (const CookerRecipe& recipe : list)
            if (recipe.input.Get() == virtualItem && virtualItem->Type() == Item::ItemType::Virtual) return &recipe;
    // The slot decides, not the recipe order: with inputs held in slots 2 and 0, the recipe for
    // slot 0 wins even when it is listed last. Starting from the inventory size lets any valid
    // slot beat the initial value, and -1 stands for an input that is not held.
    const CookerRecipe* lowest = nullptr;
    int lowestSlot = operative->InventorySize();
    for (const CookerRecipe& recipe : list) {
        const int slot = recipe.input ? operative->GetItemIndexInInventory(recipe.input.Get()) : -1;
        if (slot >= 0 && slot < lowestSlot) {
            lowest = &recipe;
            lowestSlot = slot;
        }
    }
    if (lowest) return lowest;
    for (const CookerRecipe& recipe : list)
        if (!recipe.input) return &recipe;
    return nullptr;
}

Item* ItemCooker::GetCookedItem() const {
    if (currentSate != State::Done && currentSate != State::BeforeBurned) return nullptr;
    return currentRecipe_ ? currentRecipe_->output.Get() : nullptr;
}

// --- Filling and emptying ---

void ItemCooker::OnActionEnd(TM_Operative* operative, engine::SpriteRenderer* trigger) {
    _stocker.Reset(GetComponent<TM_Stocker>());
    thisIsStocker = _stocker.IsAlive();
    bubbleCanvas.Reset(Root::BubbleCanvas::Main());
    // The worker's compound is cleared before a recipe is chosen. One handed over by a maker is
    // still found, because StartCooker puts it in receivedItem before calling here.
    if (operative) operative->SetVirtualItem(nullptr);
    if (useColliderSwap) {
        _colliderOfCooker.Reset(GetComponent<engine::Collider2D>());
        engine::GameObject* triggerObject = TriggerOfCurrentCooker();
        _colliderOfTrigger.Reset(triggerObject ? triggerObject->GetComponent<engine::Collider2D>() : nullptr);
    }
    switch (currentSate) {
        case State::Idle: {
            // A held cook leaves this set, and the loop in Cook ends as soon as it sees it, so it
            // has to be cleared before a new routine starts.
            stopped = false;
            if (useColliderSwap) SwapColliders();
            currentRecipe_ = GetCurrentCookerRecipe(cookerRecipes, operative);
            if (!currentRecipe_) {
                Root::ROOT_DebugManager::Log("There is no cooker recipe that can be made from possessed ingredients");
                return;
            }
            Item* input = currentRecipe_->input.Get();
            TM_Stocker* stock = _stocker.Get();
            // Nothing is paid before this point. A missing ingredient or an empty stock leaves the
            // cooker idle with stock and inventory untouched.
            if (!OperativeHasInputItem(operative, input) || (stock && stock->Count() <= 0)) return;
            if (stock) stock->Decrement(1);
            if (operative && input) operative->RemoveInventoryItem(input, -1);
            // Stored before Cook starts, because fading this sprite is the routine's first step.
            _triggerSR.Reset(trigger);
            // Two routines would both advance the same _timer and cook at double speed.
            StopRoutine(cookRoutine_);
            cookRoutine_ = StartRoutine(Cook(engine::Weak<TM_Operative>(operative)));
            if (useItemGhostWhileCooking && operative)
                if (TimeManagement::OperativeTarget* target = _operativeTarget.Get()) operative->AddTarget(target, true, true, false, true, false);
            return;
        }
        case State::Done:
        case State::BeforeBurned: {
            Item* product = currentRecipe_ ? currentRecipe_->output.Get() : nullptr;
            ItemMaker* maker = product ? product->GetComponent<ItemMaker>() : nullptr;
            const Recipe* recipe = nullptr;
            if (maker) {
                // A recipe that outputs the product is preferred. Failing that, one that takes the
                // product as input is used, so a maker that turns the cooked item into something
                // else delivers its own output instead.
                for (const Recipe& r : maker->recipes)
                    if (r.output.Get() == product) {
                        recipe = &r;
                        break;
                    }
                if (!recipe)
                    for (const Recipe& r : maker->recipes)
                        if (r.input.Get() == product) {
                            recipe = &r;
                            break;
                        }
            }
            // Set before the maker chooses its actions, so that a virtual product is there to be
            // matched as the input of the maker's recipe.
            if (product && product->Type() == Item::ItemType::Virtual && operative) operative->SetVirtualItem(product);
            if (maker && recipe && operative) {
                // Passing only an output makes the maker work on a single pair with no input, so
                // the worker is not asked for an ingredient.
                maker->SetActions(operative, nullptr, recipe->output.Get());
                // A carried product with no room for it stays in the cooker until a slot frees.
                if (!maker->PredictSuccess() && recipe->output && recipe->output->IsReal()) {
                    // Undoes the step above, so a refused pick-up does not leave the worker with a
                    // compound that is still in the cooker.
                    if (product->Type() == Item::ItemType::Virtual) operative->SetVirtualItem(nullptr);
                    return;
                }
            }
            if (useColliderSwap) SwapColliders();
            if (maker && recipe && operative) maker->OnActionEnd(operative);
            // Must stop before the state becomes Idle: CookStep derives the state from _timer, and
            // one more step would turn the emptied cooker back to Done.
            StopRoutine(cookRoutine_);
            cookRoutine_ = {};
            currentSate = State::Idle;
            ShowDisplay(false);
            if (holdOperativeForCooking && !useItemGhostWhileCooking && operative) operative->CheckTargets(false, false, true);
            FadeInTrigger();
            // Sent while currentRecipe_ is still set, so listeners can ask which recipe was
            // picked, although the state already reads Idle.
            ModelEvents(GetWorld()).CookerItemPicked(*this, product);
            ShowItem(nullptr);
            currentRecipe_ = nullptr;
            return;
        }
        default: return;  // cooking or burnt: nothing to take
    }
}

// --- The cooking clock ---

engine::Routine ItemCooker::Cook(engine::Weak<TM_Operative> operative) {
    // The trigger fades before the clock starts. After this the routine settles which worker it
    // deals with: the one passed in, else the one with the target's role, else the main one.
    FadeOutTrigger();
    if (useTimerDisplay) ShowDisplay(true);
    TM_Operative* op = operative.Get();
    if (!op)
        if (const TimeManagement::OperativeTarget* target = _operativeTarget.Get())
            op = LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(target->OperativeRole()));
    if (!op) op = LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main));
    cookOperative_.Reset(op);
    currentSate = State::Cooking;
    // Here the state is assigned before the event goes out. CookStep does the reverse, so a
    // handler reading currentSate sees the old state there; handlers should rely on the state they
    // are passed.
    ModelEvents(GetWorld()).CookerChangeState(*this, State::Cooking, currentRecipe_);
    SetArrowRotation(0);
    _timer = 0;
    // Raw cooking turns the arrow from 0 to -120 degrees, shared equally by the raw look and the
    // stages. Two stages give steps of -40: raw up to -40, the first stage up to -80, then the
    // second.
    stageStep_ = -120.0f / (static_cast<float>(currentRecipe_ ? currentRecipe_->stages.size() : 0) + 1);
    // The bonuses go into copies, so rawTime and doneTime keep their base values and the bonus
    // does not pile up from one cooking to the next.
    rawForCooking_ = rawTime;
    doneForCooking_ = doneTime;
    if (Root::ROOT_BalanceManager* balance = Balance()) {
        rawForCooking_ += balance->GetValueForObject("cookingTime", GetGameObject());
        doneForCooking_ += balance->GetValueForObject("cookerDoneTime", GetGameObject());
    }
    // The last 67% of the done time is the warning phase. With raw 3, done 6, burned 3 and no
    // bonus this is 4.02: Done until 4.98 seconds, BeforeBurned until 9, Burned until 12, then the
    // product is thrown out.
    beforeBurnedTime = doneForCooking_ * 0.67f;
    if (timeSlider) {
        StopRoutine(sliderRoutine_);
        sliderRoutine_ = StartRoutine(SliderCountdown(rawForCooking_));
    }
    float dt = 0;
    // The first step runs with a zero dt, so the starting look is set up before any time passes.
    // Time is read only after the wait, giving each step the length of the new frame.
    for (;;) {
        CookStep(dt);
        if (currentSate == State::Idle || stopped) {
            if (useColliderSwap) SwapColliders();
            co_return;
        }
        co_await engine::NextFrame{};
        dt = GetGameObject().GetWorld().GetTime().DeltaTime();
    }
}

// Each call picks one phase from _timer, and the tests must stay in time order. A single long
// frame can jump over a phase, whose state event is then not sent.
void ItemCooker::CookStep(float dt) {
    // Cooking waits while a minigame runs in place of the level.
    if (dt > 0 && LevelState(GetWorld()).IsMainGameplayCurrent()) _timer += dt;
    TM_Operative* op = cookOperative_.Get();
    // Renewed at every step, then lifted again below once the product is Done.
    if (op) op->targetLock = holdOperativeForCooking;
    const float raw = rawForCooking_, done = doneForCooking_, before = beforeBurnedTime;
    Item* product = currentRecipe_ ? currentRecipe_->output.Get() : nullptr;
    if (_timer <= raw) {
        const float rotation = raw > 0 ? -120 * _timer / raw : 0;
        SetArrowRotation(rotation);
        const size_t stages = currentRecipe_ ? currentRecipe_->stages.size() : 0;
        // Both values are negative, so the quotient counts steps passed. At 1.5 of 3 seconds with
        // two stages it is -60 / -40 = 1.5, giving stage 1 and stages[0]. At exactly -120 it is 3,
        // which the min below cuts to the last stage.
        const int stage = static_cast<int>(std::floor(rotation / stageStep_));
        if (stages > 0 && stage >= 1)
            ShowItem(currentRecipe_->stages[std::min(static_cast<size_t>(stage), stages) - 1].Get());
        else
            ShowItem(showRawItem && currentRecipe_ ? currentRecipe_->raw.Get() : nullptr);
        return;
    }
    // Runs from -120 to -240 over the whole done time, warning phase included: with raw 3 and done
    // 6, a timer of 6 gives -180. The clamp matters for an unburnable cooker, whose timer runs on
    // past the end.
    const float doneRotation = done > 0 ? std::clamp(-120 - 120 * (_timer - raw) / done, -240.0f, 0.0f) : -120.0f;
    if (unburnable || _timer < raw + done - before) {
        if (holdOperativeForCooking && op) {
            op->targetLock = false;
            op->Idle();
        }
        if (currentSate != State::Done) {
            ModelEvents(GetWorld()).CookerChangeState(*this, State::Done, currentRecipe_);
            // A zero wait makes the ready sound play in this same step.
            _doneSoundTimer = 0;
        }
        currentSate = State::Done;
        SetArrowRotation(doneRotation);
        // An auto-serve product needs no visit, so the cooker empties itself. That works only
        // because the state is already Done, which OnActionEnd switches on. If the worker already
        // has this cooker scheduled, the product waits for that visit.
        if (product && product->Type() == Item::ItemType::AutoServe) {
            const TimeManagement::OperativeTarget* target = _operativeTarget.Get();
            if (op && !op->HasTargetInSchedule(target)) {
                stopped = true;
                OnActionEnd(op);
                return;
            }
        } else {
            ShowItem(product);
            if (holdOperativeForCooking) {
                if (op) {
                    if (useItemGhostWhileCooking) op->CheckTargets(false, false, true);
                    else if (TimeManagement::OperativeTarget* target = _operativeTarget.Get()) op->AddTarget(target, true, true, false, false, true);
                }
                // Ends the clock while the state stays Done, so a product with a held worker does
                // not burn.
                stopped = true;
            }
        }
        // The value PlaySound returns is used as the wait before the sound plays again.
        _doneSoundTimer -= dt;
        if (_doneSoundTimer <= 0)
            if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>())
                _doneSoundTimer = audio->PlaySound(Root::GameSoundMarker::cookerDoneLoop, &GetGameObject());
        return;
    }
    if (_timer <= raw + done) {
        // True on the first step of the phase only, so the pulse starts once and is given the
        // length of the whole warning. The product stays on display and can still be taken.
        if (currentSate != State::BeforeBurned) {
            ModelEvents(GetWorld()).CookerChangeState(*this, State::BeforeBurned, currentRecipe_);
            Common::VFXManager::DoPulse(&GetGameObject(), "", nullptr, before, -0.15f, -0.15f);
        }
        currentSate = State::BeforeBurned;
        SetArrowRotation(doneRotation);
        return;
    }
    // From here OnActionEnd no longer hands anything out. The arrow covers its last third, -240 to
    // -360, over burnedTime.
    if (_timer <= raw + done + burnedTime) {
        engine::Tween::StopByName(&GetGameObject(), Common::VFXManager::PulseTweenName(GetGameObject()));
        if (currentSate != State::Burned) ModelEvents(GetWorld()).CookerChangeState(*this, State::Burned, currentRecipe_);
        currentSate = State::Burned;
        SetArrowRotation(burnedTime > 0 ? -240 - 120 * (_timer - raw - done) / burnedTime : -240.0f);
        ShowItem(currentRecipe_ ? currentRecipe_->burned.Get() : nullptr);
        return;
    }
    // Left too long: the burnt product is thrown out.
    if (currentSate != State::Idle) ModelEvents(GetWorld()).CookerChangeState(*this, State::Idle, currentRecipe_);
    // Cook sees Idle after this step and ends its loop. The recipe is dropped last because the
    // event above still passes it on.
    currentSate = State::Idle;
    FadeInTrigger();
    ShowDisplay(false);
    ShowItem(nullptr);
    currentRecipe_ = nullptr;
}

// Fills the slider from 0 to 1 over the raw time, then hides it. It measures game time itself and
// does not read _timer. The slider is fetched again after each wait, since it may have been
// destroyed meanwhile. A zero duration hides it at once.
engine::Routine ItemCooker::SliderCountdown(float duration) {
    engine::Slider* slider = timeSlider.Get();
    if (!slider) co_return;
    const engine::Time& time = GetGameObject().GetWorld().GetTime();
    const double start = time.GameTime();
    slider->GetGameObject().SetActive(true);
    for (;;) {
        slider = timeSlider.Get();
        if (!slider) co_return;
        const float elapsed = static_cast<float>(time.GameTime() - start);
        if (elapsed >= duration) {
            slider->SetValue(1);
            slider->GetGameObject().SetActive(false);
            co_return;
        }
        if (time.TimeScale() > 0) slider->SetValue(duration > 0 ? elapsed / duration : 1);
        co_await engine::NextFrame{};
    }
}

// --- The look ---

void ItemCooker::ShowItem(Item* item) {
    // Only renderers listed in items are switched. Null, or an item that is not in the list,
    // therefore hides them all.
    for (const auto& weak : items)
        if (Item* shown = weak.Get())
            if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(shown == item);
}

void ItemCooker::ShowDisplay(bool show) {
    if (engine::GameObject* dial = _timerDisplay.Get()) dial->SetActive(show);
    if (engine::GameObject* arrow = _timerDisplayArrow.Get()) arrow->SetActive(show);
}

// Remembers the current alpha so that FadeInTrigger can return to it instead of assuming full
// opacity.
void ItemCooker::FadeOutTrigger() {
    engine::SpriteRenderer* trigger = _triggerSR.Get();
    if (!trigger || !hideTriggerOnCook) {
        _triggerAlfa = 1;
        return;
    }
    _triggerAlfa = trigger->color.a;
    engine::Tween::FadeTo(&trigger->GetGameObject(), engine::TweenOptions{{"alpha", 0.0f}, {"time", 0.1f}});
}

void ItemCooker::FadeInTrigger() {
    engine::SpriteRenderer* trigger = _triggerSR.Get();
    if (!trigger || !hideTriggerOnCook) return;
    engine::Tween::FadeTo(&trigger->GetGameObject(), engine::TweenOptions{{"alpha", _triggerAlfa}, {"time", 0.1f}});
}

// Toggles rather than sets, so calls must come in pairs to get back to the starting state.
void ItemCooker::SwitchStateOfCollider(engine::Collider2D* collider) {
    if (collider) collider->SetEnabled(!collider->Enabled());
}

void ItemCooker::SwapColliders() {
    SwitchStateOfCollider(_colliderOfCooker.Get());
    SwitchStateOfCollider(_colliderOfTrigger.Get());
}

// The angle is kept even when there is no arrow to turn.
void ItemCooker::SetArrowRotation(float degrees) {
    rotation_ = degrees;
    if (engine::GameObject* arrow = _timerDisplayArrow.Get()) arrow->GetTransform().SetLocalRotation(degrees);
}

void ItemCooker::Update() {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        Component::Update();  // nothing to drive: no more calls
        return;
    }
    // Every flag is cleared first, so exactly one state flag is true afterwards.
    for (const char* name : kStateNames) animator->SetBool(name, false);
    animator->SetBool(kStateNames[static_cast<int>(currentSate)], true);
}

}  // namespace TimeManagement
