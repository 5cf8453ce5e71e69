#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Merge {

// The kind of a board cell's record; the Pieces sheet names it in "#type".
enum class MRG_ObjectTypeEnum : int32_t {
    PILE = 0,
    EnergyMaker = 1,
    EnergyOrb = 2,
    FLYING = 3,
    CRATE = 4,
    COIN = 5,
    COLLECTABLE = 6,
    ABYSS = 7,
    NORMAL = 8,
    EMPTY = 9,
};

inline constexpr std::array<std::string_view, 10> MRG_ObjectTypeNames{
    "PILE", "EnergyMaker", "EnergyOrb", "FLYING", "CRATE", "COIN", "COLLECTABLE", "ABYSS", "NORMAL", "EMPTY"};

inline std::string_view ToString(MRG_ObjectTypeEnum type) {
    const auto i = static_cast<size_t>(type);
    return i < MRG_ObjectTypeNames.size() ? MRG_ObjectTypeNames[i] : std::string_view{};
}

// The kind a name gives, letter case ignored; none when it names no kind.
std::optional<MRG_ObjectTypeEnum> ParseObjectType(std::string_view text);

// Row 0 is the top row: UP is the row above.
enum class MRG_Neighbour : int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

// Where a visual lives; it sets the parent, the drawing order and the depth.
enum class MRG_ObjectLocationEnum : int32_t {
    BOARD = 0,
    BOARD_ORB_HEALING = 1,
    OUTSIDE = 2,
    FLYING = 3,
    BACKGROUND = 4,
    ON_TOP = 5,
};

// A cell of the board: column x from the left, row y from the top.
struct BoardIndex {
    int32_t x = 0, y = 0;
    bool operator==(const BoardIndex&) const = default;
};

// Compile-time constants of the merge mechanic.
class MRG_CONSTANTS {
public:
    static constexpr int MIN_MERGE_COUNT = 3;
    static constexpr int MIN_EMPTY_NODES = 4;
    static constexpr int SORTING_ORDER_BACKGROUND = 0;
    static constexpr int SORTING_ORDER_BOARD = 1;
    static constexpr int SORTING_ORDER_BOARD_HEALING_ORB = 2;
    static constexpr int SORTING_ORDER_FLYING = 3;
    static constexpr int SORTING_ORDER_OUTSIDE = 4;
    static constexpr int SORTING_ORDER_ON_TOP = 9;
    static inline const std::string CURRENCY_KEY_COIN = "coin";
    static constexpr int MERGE_5_OBJECTIVE_AMOUNT = 5;
    // Separator of a whole-number range "A-B" in sheet cells.
    static constexpr char RANDOMIZED_DATA_CHAR = '-';
    static inline const std::string LEVEL_SETTINGS_FLYING_OBJECT_TYPE = "flyingObjectType";
    static inline const std::string LEVEL_SETTINGS_FLYING_OBJECT_SPEED = "flyingObjectSpeed";
    static inline const std::string LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY = "flyingObjectFrequency";
    static inline const std::string LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT = "flyingObjectAmount";
    static inline const std::string LEVEL_SETTINGS_BONUS_ITEM_CHANCE = "bonusItemChance";
    static inline const std::string LEVEL_SETTINGS_CAN_REMOVE_ITEMS = "canRemoveItems";

    // An amount text to a number: "N" gives N; "A-B" a value from A to B, both included, drawn
    // afresh at every call. Only the first and last parts between separators count, and a
    // part that is no integer counts as 0.
    static int RandomizeRange(std::string_view amount);

    // The drawing order of a location; an unknown one draws on top.
    static int SortingOrderOf(MRG_ObjectLocationEnum location);
};

}  // namespace Merge
