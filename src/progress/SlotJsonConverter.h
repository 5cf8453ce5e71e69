#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/SaveJson.h"

namespace Root {

class ROOT_Slot;

// The save format of a slot: compact JSON, members in declaration order, "$type" only on a
// level's mechanic record.
class SlotJsonConverter {
public:
    // Follows the class name in "$type"; saved slots carry it, so it never changes.
    static inline const std::string ModuleName = "StoryGame";

    static std::string Serialize(const ROOT_Slot& slot);
    // Null for an empty text, and for a text that is not a JSON object (reported in report).
    // Members it cannot read keep their defaults and are reported too.
    static std::shared_ptr<ROOT_Slot> Deserialize(std::string_view text, SaveReadReport& report);
    static std::shared_ptr<ROOT_Slot> Deserialize(std::string_view text);

private:
    static void AnnounceFirstUse();
};

}  // namespace Root
