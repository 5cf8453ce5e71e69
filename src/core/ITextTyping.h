#pragma once
#include "core/Reach.h"

namespace Root {

// Whether a text field takes the keyboard's typing now (ui's InputManager, above core): keys
// typed into a field run no debug shortcut.
class ITextTyping {
public:
    virtual ~ITextTyping() = default;
    virtual bool TextFieldTakesTyping() const = 0;
};

// The input manager of the loaded scenes; null when none.
template <>
struct Lookup<ITextTyping> : FoundInScenes<ITextTyping> {};

}  // namespace Root
