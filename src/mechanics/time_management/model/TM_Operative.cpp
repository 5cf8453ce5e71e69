#include "mechanics/time_management/model/TM_Operative.h"

#include <algorithm>
#include <string>

#include "core/FindCached.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"
#include "story/Node.h"
#include "story/ROOT_Movement.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    static Root::FindSlot<Root::ROOT_BalanceManager> slot;
    return Root::FindCached(slot);
}

}  // namespace

void TM_Operative::Compound::HideCompoundBubble() {
    ShouldBubbleBeClosed = false;
    if (Root::BubbleSpeaker* speaker = CurrentBubbleSpeaker.Get(); speaker && speaker->bubble.Get()) {
        Root::BubbleSpeaker::HideBubble(speaker);
        return;
    }
    if (Root::Bubble* bubble = CurrentBubble.Get()) bubble->Hide();
}

void TM_Operative::Init() {
    Root::ROOT_BalanceManager* balance = Balance();
    inventorySize_ = std::clamp(balance ? balance->GetValueInt("defaultInventorySize", 0) : 0, 0, kMaxInventorySize);
    if (balance) {
        _idleMinTreshold = balance->GetValueFloat("idleMinTime", 5);
        _idleMaxTreshold = balance->GetValueFloat("idleMaxTime", 10);
    }
    bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    if (auto* movement = GetComponent<Root::ROOT_Movement>(); movement && balance)
        movement->gameplaySpeed = balance->GetValueFloat("operativeGameplaySpeed", movement->gameplaySpeed);
}

Root::ROOT_PathTarget* TM_Operative::HomeTarget() const {
    if (role == Role::Main) return nullptr;
    const std::string name = "Helper" + std::to_string(static_cast<int>(role)) + " Home";
    engine::GameObject* home = GetGameObject().GetWorld().FindByName(name);
    return home ? home->GetComponent<OperativeTarget>() : nullptr;
}

void TM_Operative::Idle() {
    isBusy_ = false;
    if (Root::ROOT_PathTarget* home = HomeTarget()) {
        Root::Node* homeNode = home->node.Get();
        // Off the graph (no next node) it cannot walk home and idles where it is.
        if (homeNode && Current() != homeNode && NextNode()) {
            isBusy_ = true;
            // Arrival idles at home; a failed walk idles where it stopped and is not retried.
            auto failed = [this] {
                isBusy_ = false;
                Root::PathWalker::Idle();
                ModelShell().OperativeIdle(*this);
            };
            WalkTo(home, [this] { Idle(); }, failed, false, "");
            return;
        }
    }
    if (IgnoreNextAmbient) IgnoreNextAmbient = false;
    else Root::PathWalker::Idle();
    ModelShell().OperativeIdle(*this);
}

void TM_Operative::Halt() {
    if (auto* target = dynamic_cast<OperativeTarget*>(GetCurrentTarget())) target->StopBlinking();
    Root::PathWalker::Halt();
    if (Root::Actor* actor = GetActor()) actor->PlayAnimation(Root::Actor::IdleAnimationName, false);
}

void TM_Operative::SetInventorySize(int size) {
    if (size < 0 || size > kMaxInventorySize) Root::ROOT_DebugManager::LogTimelineError("INVENTORY bad inventory size", std::to_string(size));
    inventorySize_ = std::clamp(size, 0, kMaxInventorySize);
}

}  // namespace TimeManagement
