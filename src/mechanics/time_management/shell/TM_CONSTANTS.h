#pragma once
#include <string>

namespace TimeManagement {

// Fixed texts of the mechanic: animation names and the script events' parameter keys.
class TM_CONSTANTS {
public:
    static inline const std::string ANIMATION_EAT = "eat";
    static inline const std::string ANIMATION_DRINK = "drink";
    static inline const std::string ANIMATION_READ = "read";
    // Separates a customer's successive orders in one ORDER row.
    static inline const std::string ORDER_SEQUENCE_SEPARATOR = "&";
    static inline const std::string KEY_ID = "key";
    static inline const std::string TARGET_ID = "tgt";
    static inline const std::string RENEWABLE_ID = "rnw";
    static inline const std::string DIALOG_ID = "dlg";
    static inline const std::string FACTORY_ID = "fac";
    static inline const std::string ORDER_BUBBLE_TYPE_ID = "obt";
    static inline const std::string HINT_MANAGER_IGNORE = "igh";
    static inline const std::string IDLE_ANIMATION_IGNORE = "igi";
    static inline const std::string IGNORE_CLICKS_IN_MOVEMENT = "igc";
    // The largest worker inventory.
    static constexpr int INVENTORY_MAX_SIZE = 7;
};

}  // namespace TimeManagement
