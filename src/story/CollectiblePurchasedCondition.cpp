/*
 * Compares the purchase state with the expected value, so a missing purchase can satisfy it, while
 * a missing profile fails it either way.
 */
#include "story/CollectiblePurchasedCondition.h"

#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

bool CollectiblePurchasedCondition::Check() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return false;
    auto& purchased = profile->GetPurchasedCollectibles();
    const bool found = Argument().empty() ? !purchased.Empty() : purchased.Contains(Argument());
    return found == ExpectedValue();
}

}  // namespace Root
