#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace TimeManagement {

// Which of a category's order targets a customer's group takes. Kept apart from the scene so
// the preference rules read as one list: the customer's own target first, then an exact fit
// before a roomier one, a free target before a reserved one, and a keyed target for a keyless
// customer only as the last resort.
class TM_OrderTargetChoice {
public:
    struct Candidate {
        bool heldByCustomer = false;      // the customer already holds it
        bool reservedByCustomer = false;  // the customer has reserved it
        bool locked = false;
        bool reserved = false;  // someone holds or has reserved it
        bool cleanableAndDirty = false;  // a dirty service point waits for cleaning
        bool keyFits = true;   // no key, or the customer's key
        int capacity = 1;      // follower places + 1
        bool hasFreePlace = true;  // itself or a queue place behind it is free
    };

    // The index of the chosen candidate; none when no rule picks one.
    static std::optional<size_t> Choose(const std::vector<Candidate>& candidates, int groupSize, bool customerHasKey);
};

}  // namespace TimeManagement
