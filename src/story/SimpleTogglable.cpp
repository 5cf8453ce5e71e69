/*
 * Switches an object on or off from a text value and reports each toggle to the event hub. Reset
 * restores the starting state without a report.
 */
#include "story/SimpleTogglable.h"

#include "content/SheetReader.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"

namespace Root {

void SimpleTogglable::Reset() { GetGameObject().SetActive(initState); }

void SimpleTogglable::Toggle(const std::string& newState) {
    engine::GameObject& object = GetGameObject();
    if (newState.empty()) {
        object.SetActive(!object.ActiveSelf());
    } else {
        int value = 0;
        // Discards whatever a failed parse left behind: "2" switches on, "0" and "abc" switch off.
        if (!SheetReader::TryParseInt(newState, value)) value = 0;
        object.SetActive(value != 0);
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTogglableEnabled(&object);
}

}  // namespace Root
