/*
 * Gives each missed kind a rising ticket and drops the kind once a matching component turns up;
 * kinds_ stays sorted by ticket, so Holds and Note use binary search.
 */
#include "engine/core/MissedKinds.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

uint64_t MissedKinds::Remember(const std::type_info& type, Test is) {
    for (const Kind& k : kinds_)
        if (k.type == type) return k.ticket;
    kinds_.push_back({type, is, ++lastTicket_});
    return lastTicket_;
}

bool MissedKinds::Holds(uint64_t ticket) const {
    auto it = std::lower_bound(kinds_.begin(), kinds_.end(), ticket, [](const Kind& k, uint64_t t) { return k.ticket < t; });
    return it != kinds_.end() && it->ticket == ticket;
}

void MissedKinds::Note(const Component& c) {
    uint64_t& tested = testedUpTo_[&typeid(c)];
    if (tested == lastTicket_) return;
    // With tested at 3 and lastTicket_ at 5, only tickets 4 and 5 are tested; remove_if keeps the
    // order the searches need.
    auto from = std::upper_bound(kinds_.begin(), kinds_.end(), tested, [](uint64_t t, const Kind& k) { return t < k.ticket; });
    kinds_.erase(std::remove_if(from, kinds_.end(), [&](const Kind& k) { return k.is(c); }), kinds_.end());
    tested = lastTicket_;
}

}  // namespace engine
