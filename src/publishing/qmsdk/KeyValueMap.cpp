/*
 * Copies an optional base map through the base class's own assignment.
 */
#include "publishing/qmsdk/KeyValueMap.h"

namespace qmsdk {

KeyValueMap::KeyValueMap(const Base* pairs) {
    if (pairs) Base::operator=(*pairs);
}

}  // namespace qmsdk
