/*
 * Registers five input component types with the global component registry, giving each a type name
 * and tying field names to members. The strings are lookup keys independent of the C++
 * identifiers, so renaming a member leaves its key as it was.
 */
#include "engine/scene/ComponentRegistry.h"
#include "ui/UiComponents.h"
#include "ui/ClickCallback.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "core/ROOT_MainConfig.h"
#include "ui/RaycastAccessorsGroup.h"
#include "ui/RaycastSelector.h"
#include "ui/SceneInputStarter.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotRaycastAccessor.h"

namespace Root {

void RegisterControllerComponents() {
    // Held by reference, so the registrations land in the shared registry.
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ClickCallback>("ClickCallback")
        .Field("gameplayOnly", &ClickCallback::gameplayOnly)
        .Field("IsInteractable", &ClickCallback::IsInteractable);
    r.Register<RaycastAccessorsGroup>("RaycastAccessorsGroup")
        .Field("accessorsWithinGroup", &RaycastAccessorsGroup::accessorsWithinGroup);
    // Base links the type to SelectableObject, so only the fields this class adds are listed.
    r.Register<SelectableSlotRaycastAccessor>("SelectableSlotRaycastAccessor")
        .Base<SelectableObject>()
        .Field("_associatedSlot", &SelectableSlotRaycastAccessor::_associatedSlot)
        .Field("_selectionFrameSizeTransform", &SelectableSlotRaycastAccessor::_selectionFrameSizeTransform)
        .Field("_group", &SelectableSlotRaycastAccessor::_group);
    // layerMask is unsigned in the component but exchanged as a signed int, so it needs a getter
    // and setter in place of a plain field. The casts keep the bits: a mask with all 32 bits set
    // is exchanged as -1 and comes back unchanged.
    r.Register<RaycastSelector>("RaycastSelector")
        .Field("_initialCircleRadius", &RaycastSelector::_initialCircleRadius)
        .Field("_circleRadiusAtFinish", &RaycastSelector::_circleRadiusAtFinish)
        .Field("_castRange", &RaycastSelector::_castRange)
        .Field("_stepFactor", &RaycastSelector::_stepFactor)
        .Property<int>(
            "layerMask", [](const RaycastSelector& s) { return static_cast<int>(s.layerMask); },
            [](RaycastSelector& s, int mask) { s.layerMask = static_cast<uint32_t>(mask); })
        .Field("_initialSlot", &RaycastSelector::_initialSlot)
        .Field("circleColliderDEBUG", &RaycastSelector::circleColliderDEBUG)
        .Field("createDebugTrail", &RaycastSelector::createDebugTrail);
    r.Register<SceneInputStarter>("SceneInputStarter")
        .Field("mainConfig", &SceneInputStarter::mainConfig)
        .Field("inputManager", &SceneInputStarter::inputManager)
        .Field("view", &SceneInputStarter::view)
        .Field("logNavigation", &SceneInputStarter::logNavigation);
}

}  // namespace Root
