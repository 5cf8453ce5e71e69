/*
 * Finds the loaded scenes' ITextTyping by way of FindInterfaceOnce.
 */
#include "core/ITextTyping.h"

#include "core/FindCached.h"

namespace Root {

ITextTyping* ITextTyping::Current() { return FindInterfaceOnce<ITextTyping>(); }

}  // namespace Root
