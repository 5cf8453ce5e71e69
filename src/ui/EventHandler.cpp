/*
 * Raises the component's event on request, if it has handlers.
 */
#include "ui/EventHandler.h"

namespace Root {

void EventHandler::OnTriggerEvent() {
    if (_action.HasHandlers()) _action.Raise();
}

}  // namespace Root
