#include "core/IThemeManager.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

IThemeManager* IThemeManager::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<IThemeManager>(slot);
}

}  // namespace Root
