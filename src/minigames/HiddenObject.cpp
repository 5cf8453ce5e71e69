/*
 * Turns a press into a find: Start hooks an action to the click target, and the find hides the
 * object and tells the event hub. Enabled objects join a roster kept per world and disabled ones
 * leave it, which is what Findable hands out.
 */
#include "minigames/HiddenObject.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "ui/InputEnums.h"
#include "engine/core/GameObject.h"

namespace Root {

namespace {
engine::Roster<HiddenObject>& RosterOf(engine::World& world) { return Services::Of(world).Get<engine::Roster<HiddenObject>>(); }
}  // namespace

void HiddenObject::OnFindObject() {
    gameObject()->SetActive(false);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnHiddenObjectFound(this);
}

const std::vector<HiddenObject*>& HiddenObject::Findable(engine::World& world) { return RosterOf(world).Members(); }

void HiddenObject::Start() {
    ClickCallback* target = clickTarget.Get();
    if (!target) target = GetComponent<ClickCallback>();
    // findAction_ doubles as the mark of being hooked, so a second Start does not add a second
    // action.
    if (!target || findAction_) return;
    // Held weakly, because the click target may belong to another object and outlive this one.
    engine::Weak<HiddenObject> self(this);
    findAction_ = ClickCallback::MakeAction([self] {
        if (HiddenObject* found = self.Get()) found->OnFindObject();
    });
    target->AddAction(ActionButtonEventType::ButtonDown, findAction_);
}

void HiddenObject::OnEnable() { RosterOf(GetWorld()).Join(this); }
void HiddenObject::OnDisable() { RosterOf(GetWorld()).Leave(this); }

}  // namespace Root
