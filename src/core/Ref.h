#pragma once
#include <utility>

namespace Root {

// A box through which a routine hands its result to the caller that waits for it.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T reference) : Value(std::move(reference)) {}
    T Value{};
};

}  // namespace Root
