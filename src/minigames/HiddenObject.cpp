#include "minigames/HiddenObject.h"

#include "core/ROOT_EventManager.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace Root {

namespace {
engine::Roster<HiddenObject>& RosterOf(engine::World& world) { return Services::Of(world).Get<engine::Roster<HiddenObject>>(); }
}  // namespace

void HiddenObject::OnFindObject() {
    gameObject()->SetActive(false);
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnHiddenObjectFound(this);
}

const std::vector<HiddenObject*>& HiddenObject::Findable(engine::World& world) { return RosterOf(world).Members(); }

void HiddenObject::Start() {
    ClickCallback* click = GetComponent<ClickCallback>();
    if (!click || hooked_) return;
    hooked_ = true;
    engine::Weak<HiddenObject> self(this);
    click->AddAction(ActionButtonEventType::ButtonDown, ClickCallback::MakeAction([self] {
                         if (HiddenObject* found = self.Get()) found->OnFindObject();
                     }));
}

void HiddenObject::OnEnable() { RosterOf(GetWorld()).Join(this); }
void HiddenObject::OnDisable() { RosterOf(GetWorld()).Leave(this); }

}  // namespace Root
