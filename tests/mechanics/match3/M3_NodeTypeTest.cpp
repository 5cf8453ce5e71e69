/*
 * Checks the conversions between tile type names, numbers and enum values. ParseNodeType turns
 * text into a type or into nothing, NameOf goes the other way, and
 * M3_TilesFactory::GetObjectTypeEnum gives Empty for an unknown name where ParseNodeType gives
 * nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_TilesFactory.h"

namespace Match3 {
namespace {

// The whole text has to match: "3x", " Skull" with its leading space and the empty string all give
// nullopt. A number is taken only if a type has that value, so "9" is StarMana while "10" and "-2"
// are refused.
TEST(M3NodeType, NamesIgnoreCaseAndNumbersNameOnlyTheTypesThatExist) {
    const struct {
        std::string_view text;
        std::optional<M3_NodeTypeEnum> type;
    } cases[] = {
        {"Skull", M3_NodeTypeEnum::Skull},   {"skull", M3_NodeTypeEnum::Skull},  {"STARMANA", M3_NodeTypeEnum::StarMana},
        {"None", M3_NodeTypeEnum::None},     {"empty", M3_NodeTypeEnum::Empty},  {"3", M3_NodeTypeEnum::Ice},
        {"9", M3_NodeTypeEnum::StarMana},    {"-1", M3_NodeTypeEnum::Empty},     {"0", M3_NodeTypeEnum::None},
        {"10", std::nullopt},                {"42", std::nullopt},               {"-2", std::nullopt},
        {"3x", std::nullopt},                {"", std::nullopt},                 {"Skulls", std::nullopt},
        {" Skull", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNodeType(c.text), c.type) << '"' << c.text << '"';
}

TEST(M3NodeType, EachTypeIsNamedByItsOwnName) {
    // The round trip also catches a type without a name, since NameOf would give "" and
    // ParseNodeType("") is nullopt.
    for (int value = -1; value <= 9; ++value) {
        const auto type = static_cast<M3_NodeTypeEnum>(value);
        EXPECT_EQ(ParseNodeType(NameOf(type)), type) << value;
    }
    EXPECT_EQ(NameOf(static_cast<M3_NodeTypeEnum>(10)), "");
}

TEST(M3NodeType, AnUnknownNameGivesEmpty) {
    EXPECT_EQ(M3_TilesFactory::GetObjectTypeEnum("dragon"), M3_NodeTypeEnum::Empty);
    EXPECT_EQ(M3_TilesFactory::GetObjectTypeEnum("moonmana"), M3_NodeTypeEnum::MoonMana);
}

}  // namespace
}  // namespace Match3
