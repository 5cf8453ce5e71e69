#pragma once
#include "core/Services.h"

namespace Root {

// What a profile operation on a missing slot (already reported) works on instead: the world's
// spare value of that type, emptied at each ask so nothing written through it is read back.
template <class T>
struct MissingSlotSpare {
    T value;
};

template <class T>
T& SpareForMissingSlot() {
    T& spare = Service<MissingSlotSpare<T>>().value;
    spare = T{};
    return spare;
}

}  // namespace Root
