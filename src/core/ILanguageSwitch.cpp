/*
 * Reaches the translations through their interface alone, without naming the ui class.
 */
#include "core/ILanguageSwitch.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILanguageSwitch* ILanguageSwitch::Current() {
    return FindInterfaceOnce<ILanguageSwitch>();
}

}  // namespace Root
