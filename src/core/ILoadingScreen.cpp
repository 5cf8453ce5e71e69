/*
 * Hands the search to FindInterfaceOnce, so callers depend on the interface alone.
 */
#include "core/ILoadingScreen.h"

#include "core/FindCached.h"

namespace Root {

ILoadingScreen* ILoadingScreen::Current() { return FindInterfaceOnce<ILoadingScreen>(); }

}  // namespace Root
