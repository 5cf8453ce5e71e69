/*
 * Both switches are generated from the ROOT_DEBUG_KEYS list, so a key added there gets both names
 * here; a value outside the enum gives an empty text.
 */
#include "core/DebugKey.h"

namespace Root {

std::string_view DebugKeyName(DebugKey key) {
    switch (key) {
#define ROOT_DEBUG_KEY_NAME(name, platform) \
    case DebugKey::name: return #name;
        ROOT_DEBUG_KEYS(ROOT_DEBUG_KEY_NAME)
#undef ROOT_DEBUG_KEY_NAME
    }
    return {};
}

std::string_view DebugKeyPlatformName(DebugKey key) {
    switch (key) {
#define ROOT_DEBUG_KEY_PLATFORM(name, platform) \
    case DebugKey::name: return platform;
        ROOT_DEBUG_KEYS(ROOT_DEBUG_KEY_PLATFORM)
#undef ROOT_DEBUG_KEY_PLATFORM
    }
    return {};
}

}  // namespace Root
