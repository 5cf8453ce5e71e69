/*
 * Finds the font provider by its interface, so core includes no ui header.
 */
#include "core/ILanguageFont.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILanguageFont* ILanguageFont::Current() {
    return FindInterfaceOnce<ILanguageFont>();
}

}  // namespace Root
