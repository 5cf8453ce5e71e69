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
    void Convert(ROOT_Slot& slot) override;
    // Unlocks them in the slot (their unlock animation counts as played); a slot whose
    // unlocking is consistent is left as it is.
    void UnlockNewLevels(ROOT_Slot& slot);
    // The locked levels UnlockNewLevels opens, in story order: within the episodes up to the
    // one holding the last unlocked level, the first level of an episode nothing of which is
    // completed, the first level of a run and every level that follows a completed one.
    std::vector<std::string> LevelsToUnlock(const ROOT_Slot& slot) const;
};

}  // namespace Root
