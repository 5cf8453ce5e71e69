#pragma once
#include <string>

#include "core/InsertionOrderedMap.h"

namespace qmsdk {

// Text to text, enumerated in insertion order (the order the pairs reach the SDK).
class KeyValueMap : public Root::InsertionOrderedMap<std::string, std::string> {
public:
    using Base = Root::InsertionOrderedMap<std::string, std::string>;
    KeyValueMap() = default;
    // Copies every pair of the given map; a missing map gives an empty one.
    explicit KeyValueMap(const Base* pairs);
    KeyValueMap(std::initializer_list<value_type> pairs) : Base(pairs) {}
};

}  // namespace qmsdk
