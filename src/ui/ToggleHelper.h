#pragma once

namespace engine {
class Toggle;
}

namespace Root {

// Sets a toggle without telling its listeners (the settings screen shows stored values).
struct ToggleHelper {
    static void SetIsOnValue(engine::Toggle& toggle, bool value);
};

}  // namespace Root
