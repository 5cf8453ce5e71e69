/*
 * Adds to and reads the level's wallet.
 */
#include "mechanics/merge/MRG_CurrencyManager.h"

namespace Merge {

void MRG_CurrencyManager::AddResourcesToWallet(const std::string& key, int32_t amount) { Wallet[key] += amount; }

int32_t MRG_CurrencyManager::GetResourcesFromWallet(const std::string& key) const {
    // Uses find because operator[] would insert missing keys and cannot be called on a const map.
    auto found = Wallet.find(key);
    return found == Wallet.end() ? 0 : found->second;
}

}  // namespace Merge
