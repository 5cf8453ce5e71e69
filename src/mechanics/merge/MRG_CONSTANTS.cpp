/*
 * Turns sheet text into merge values: an amount text into a number, a kind's name into its enum
 * value, and a visual's location into a drawing order. None of the functions keeps state, and a
 * random draw happens only when a range has two different bounds.
 */
#include "mechanics/merge/MRG_CONSTANTS.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "content/SheetReader.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Merge {

int MRG_CONSTANTS::RandomizeRange(std::string_view amount) {
    auto number = [](std::string_view part) {
        int value = 0;
        return Root::SheetReader::TryParseInt(part, value) ? value : 0;
    };
    const size_t firstCut = amount.find(RANDOMIZED_DATA_CHAR);
    if (firstCut == std::string_view::npos) return number(amount);
    const int a = number(amount.substr(0, firstCut));
    // Searching from the back skips middle parts: "2-5-9" gives a = 2 and b = 9, so the draw is
    // Range(2, 10).
    const int b = number(amount.substr(amount.rfind(RANDOMIZED_DATA_CHAR) + 1));
    // A range written high to low still means the values between its bounds.
    const int low = std::min(a, b);
    // The draw takes an end past the range: the top value stays one short of the int's end.
    const int high = std::min(std::max(a, b), std::numeric_limits<int>::max() - 1);
    // Equal bounds return before the current world is needed.
    if (low == high) return low;
    return engine::Random::Of(engine::World::Current()).Range(low, high + 1);
}


std::optional<MRG_ObjectTypeEnum> ParseObjectType(std::string_view text) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // The position in the name table becomes the enum value, so both must keep the same order:
    // "coin" matches "COIN" at 5, which is COIN.
    for (size_t i = 0; i < MRG_ObjectTypeNames.size(); ++i) {
        const std::string_view name = MRG_ObjectTypeNames[i];
        // The sizes are compared first because std::equal reads as many characters from text as
        // name has.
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
    // ON_TOP and values outside the enum both end here.
    return SORTING_ORDER_ON_TOP;
}

}  // namespace Merge
