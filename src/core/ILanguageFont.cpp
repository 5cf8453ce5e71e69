#include "core/ILanguageFont.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILanguageFont* ILanguageFont::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<ILanguageFont>(slot);
}

}  // namespace Root
