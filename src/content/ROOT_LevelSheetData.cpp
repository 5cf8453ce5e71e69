/*
 * Joins the row's fields into one line of text, in a fixed order and with empty fields included.
 */
#include "content/ROOT_LevelSheetData.h"

namespace Root {

std::string ROOT_LevelSheetData::ToString() const {
    std::string out;
    // Each pair brings its own separator, so the result ends in a comma and a space.
    auto add = [&out](std::string_view name, std::string_view value) {
        out += name;
        out += ": ";
        out += value;
        out += ", ";
    };
    add("level", level);
    add("number", number);
    add("unlockBy", unlockBy);
    // The temporary string lives until the call ends, long enough for the view that add takes.
    add("C_coins", std::to_string(C_coins));
    add("C_items", C_items);
    add("R_MR", std::to_string(R_MR));
    add("R_MB", std::to_string(R_MB));
    add("R_MG", std::to_string(R_MG));
    add("goal", goal);
    add("goal_params", goal_params);
    add("sO1", sO1);
    add("so1_params", so1_params);
    add("sO2", sO2);
    add("so2_params", so2_params);
    add("sO3", sO3);
    add("so3_params", so3_params);
    return out;
}

}  // namespace Root
