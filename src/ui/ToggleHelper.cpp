/*
 * Forwards the value to the engine toggle's setter that skips notification.
 */
#include "ui/ToggleHelper.h"

#include "engine/ui/Selectable.h"

namespace Root {

void ToggleHelper::SetIsOnValue(engine::Toggle& toggle, bool value) { toggle.SetIsOnWithoutNotify(value); }

}  // namespace Root
