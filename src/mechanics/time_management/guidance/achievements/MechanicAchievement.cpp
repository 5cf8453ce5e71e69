/*
 * Gives the mechanic's achievements two shared services: dropping their event handlers, and
 * converting order target types to names and back.
 */
#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

#include <array>
#include <utility>

namespace TimeManagement {

namespace {

using Type = TM_OrderTarget::Type;

// Both conversions read this table, so a type without a row here cannot be parsed and is printed
// as its number.
constexpr std::array<std::pair<Type, const char*>, 8> kTypeNames = {{
    {Type::Default, "Default"},
    {Type::Table, "Table"},
    {Type::ChangingRoom, "ChangingRoom"},
    {Type::Boat, "Boat"},
    {Type::HotelRoom, "HotelRoom"},
    {Type::Visit, "Visit"},
    {Type::Funeral, "Funeral"},
    {Type::MeasureSpot, "MeasureSpot"},
}};

}  // namespace

void MechanicAchievement::UnsubscribeFromEvents() {
    Achievement::UnsubscribeFromEvents();
    // Each remover holds the bus weakly and does nothing once it is gone. Clearing the list keeps
    // a second call from removing the same handlers again.
    for (auto& remove : busRemovers_) remove();
    busRemovers_.clear();
}

bool MechanicAchievement::TryParseOrderTargetType(const std::string& name, TM_OrderTarget::Type& type) {
    for (const auto& [value, text] : kTypeNames)
        if (name == text) {
            type = value;
            return true;
        }
    return false;
}

std::string MechanicAchievement::OrderTargetTypeName(TM_OrderTarget::Type type) {
    for (const auto& [value, text] : kTypeNames)
        if (value == type) return text;
    return std::to_string(static_cast<int>(type));
}

}  // namespace TimeManagement
