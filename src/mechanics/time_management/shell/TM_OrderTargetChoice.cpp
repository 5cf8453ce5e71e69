/*
 * Picks one order target for a group by filtering the candidates and then running an ordered list
 * of rules over what is left. The first rule that matches decides, and within a rule the lowest
 * index wins, so both the rule order and the caller's candidate order matter. Nothing is kept
 * between calls.
 */
#include "mechanics/time_management/shell/TM_OrderTargetChoice.h"

#include <array>
#include <functional>

namespace TimeManagement {

std::optional<size_t> TM_OrderTargetChoice::Choose(const std::vector<Candidate>& candidates, int groupSize,
                                                   bool customerHasKey) {
    // Usable targets narrow the list; when none is usable every target stays, so a group
    // still finds somewhere to queue.
    auto usable = [groupSize](const Candidate& c) { return !c.cleanableAndDirty && !c.locked && c.capacity >= groupSize; };
    // Holds indices rather than copies, so the result still refers to the caller's vector.
    std::vector<size_t> pool;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (usable(candidates[i])) pool.push_back(i);
    if (pool.empty())
        for (size_t i = 0; i < candidates.size(); ++i) pool.push_back(i);

    using Rule = std::function<bool(const Candidate&)>;
    // For a group of 2 and free, fitting targets with capacities 4 and 2, the third rule returns
    // index 1, although index 0 also has room. The capacity and lock tests are repeated because
    // the fallback pool can hold locked or too small targets; those can win only through the first
    // two rules.
    const std::array<Rule, 7> rules = {
        [](const Candidate& c) { return c.heldByCustomer; },
        [](const Candidate& c) { return c.reservedByCustomer; },
        [groupSize](const Candidate& c) { return !c.locked && c.capacity == groupSize && !c.reserved && c.keyFits; },
        [groupSize](const Candidate& c) { return !c.locked && c.capacity >= groupSize && !c.reserved && c.keyFits; },
        [groupSize](const Candidate& c) { return !c.locked && c.capacity == groupSize && c.keyFits; },
        [groupSize](const Candidate& c) { return !c.locked && c.capacity >= groupSize && c.keyFits; },
        [groupSize, customerHasKey](const Candidate& c) { return !c.locked && c.capacity >= groupSize && !customerHasKey; },
    };
    for (const Rule& rule : rules)
        for (size_t i : pool)
            if (rule(candidates[i])) return i;
    return std::nullopt;
}

}  // namespace TimeManagement
