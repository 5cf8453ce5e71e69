#include "mechanics/merge/MRG_CONSTANTS.h"

#include <algorithm>
#include <cctype>

namespace Merge {

std::optional<MRG_ObjectTypeEnum> ParseObjectType(std::string_view text) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (size_t i = 0; i < MRG_ObjectTypeNames.size(); ++i) {
        const std::string_view name = MRG_ObjectTypeNames[i];
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
            return static_cast<MRG_ObjectTypeEnum>(i);
    }
    return std::nullopt;
}

int MRG_CONSTANTS::SortingOrderOf(MRG_ObjectLocationEnum location) {
    switch (location) {
        case MRG_ObjectLocationEnum::BOARD: return SORTING_ORDER_BOARD;
        case MRG_ObjectLocationEnum::BOARD_ORB_HEALING: return SORTING_ORDER_BOARD_HEALING_ORB;
        case MRG_ObjectLocationEnum::OUTSIDE: return SORTING_ORDER_OUTSIDE;
        case MRG_ObjectLocationEnum::FLYING: return SORTING_ORDER_FLYING;
        case MRG_ObjectLocationEnum::BACKGROUND: return SORTING_ORDER_BACKGROUND;
        case MRG_ObjectLocationEnum::ON_TOP: break;
    }
    return SORTING_ORDER_ON_TOP;
}

}  // namespace Merge
