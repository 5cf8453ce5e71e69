#pragma once
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Kinds of component a cached lookup found none of. A kind stays missed, whatever else the
// world makes or changes, until a component that is one (the type, a derived type, or one
// implementing the interface) becomes findable; so a lookup that misses searches again only
// then, not after every change of the tree.
class MissedKinds {
public:
    // Remembers that nothing of kind T is findable now; the ticket holds until one is.
    template <class T>
    uint64_t Remember() {
        return Remember(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    bool Holds(uint64_t ticket) const;
    // Called by the world whenever c may have become findable (made, enabled, activated or
    // loaded); drops the kinds it is one of.
    void NoteFindable(const Component& c) {
        if (!kinds_.empty()) Note(c);
    }

private:
    using Test = bool (*)(const Component&);
    struct Kind {
        std::type_index type;
        Test is;
        uint64_t ticket;
    };

    uint64_t Remember(const std::type_info& type, Test is);
    void Note(const Component& c);

    // Kinds still missed, in ticket order (tickets only grow).
    std::vector<Kind> kinds_;
    // Per dynamic type of component: the last ticket it was tested against. It is none of the
    // kinds up to there still missed, so a component of that type tests only newer ones.
    std::unordered_map<const std::type_info*, uint64_t> testedUpTo_;
    uint64_t lastTicket_ = 0;
};

}  // namespace engine
