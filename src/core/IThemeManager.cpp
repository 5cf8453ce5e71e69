/*
 * Finds the loaded scenes' IThemeManager by way of FindInterfaceOnce.
 */
#include "core/IThemeManager.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

IThemeManager* IThemeManager::Current() {
    return FindInterfaceOnce<IThemeManager>();
}

}  // namespace Root
