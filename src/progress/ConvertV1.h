#pragma once
#include <string>
#include <vector>

#include "progress/BaseConverter.h"

namespace Root {

// Version "0.1": repairs the unlocking of levels that older builds left behind, opening
// every level the player has already earned before the last unlocked one.
class ConvertV1 : public BaseConverter {
public:
    static inline const std::string VERSION = "0.1";

    std::string Version() const override { return VERSION; }
    void Convert(ROOT_Slot& /*slot*/) override {}  // TODO(saves)
    // Unlocks them in the slot; a slot whose unlocking is consistent is left as it is.
    void UnlockNewLevels(ROOT_Slot& /*slot*/) {}  // TODO(saves)
    // The levels UnlockNewLevels opens, in story order.
    std::vector<std::string> LevelsToUnlock(const ROOT_Slot& /*slot*/) const { return {}; }  // TODO(saves)
};

}  // namespace Root
