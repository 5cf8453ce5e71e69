#pragma once
#include <cstddef>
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
    // Far above what the game writes for a slot; a longer text is damage, not progress.
    static constexpr size_t MaxTextBytes = 2 * 1024 * 1024;

    static std::string Serialize(const ROOT_Slot& slot);
    // Null for an empty text, and for a text that is not a JSON object or is longer than
    // MaxTextBytes (reported in report).
    // Members it cannot read keep their defaults and are reported too.
    static std::shared_ptr<ROOT_Slot> Deserialize(std::string_view text, SaveReadReport& report);
    static std::shared_ptr<ROOT_Slot> Deserialize(std::string_view text);

private:
    static void AnnounceFirstUse();
};

}  // namespace Root
