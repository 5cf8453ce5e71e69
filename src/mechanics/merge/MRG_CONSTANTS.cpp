#include "mechanics/merge/MRG_CONSTANTS.h"

#include <algorithm>
#include <limits>

#include "content/SheetReader.h"
#include "engine/core/Random.h"

namespace Merge {

int MRG_CONSTANTS::RandomizeRange(std::string_view amount) {
    auto number = [](std::string_view part) {
        int value = 0;
        return Root::SheetReader::TryParseInt(part, value) ? value : 0;
    };
    const size_t firstCut = amount.find(RANDOMIZED_DATA_CHAR);
    if (firstCut == std::string_view::npos) return number(amount);
    const int a = number(amount.substr(0, firstCut));
    const int b = number(amount.substr(amount.rfind(RANDOMIZED_DATA_CHAR) + 1));
    // A range written high to low still means the values between its bounds.
    const int low = std::min(a, b);
    // The draw takes an end past the range: the top value stays one short of the int's end.
    const int high = std::min(std::max(a, b), std::numeric_limits<int>::max() - 1);
    if (low == high) return low;
    return engine::Random::Global().Range(low, high + 1);
}

}  // namespace Merge
