#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"

namespace Merge {

// The level's wallet: currencies collected during one merge level, emptied at its start and
// never spent from.
class MRG_CurrencyManager : public engine::Component {
public:
    std::map<std::string, int32_t> Wallet;

    // Run by the level manager first when it loads the managers of a level.
    void Init() { Wallet.clear(); }
    void AddResourcesToWallet(const std::string& key, int32_t amount);
    // 0 for a key never added.
    int32_t GetResourcesFromWallet(const std::string& key) const;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_CurrencyManager> : FoundIncludingInactive<Merge::MRG_CurrencyManager> {};

}  // namespace Root
