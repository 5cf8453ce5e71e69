#pragma once

namespace Root {

// A serialisable pair of whole numbers.
struct MyDictionary {
    int TKey = 0;
    int TValue = 0;
    MyDictionary() = default;
    MyDictionary(int key, int value) : TKey(key), TValue(value) {}
};

}  // namespace Root
