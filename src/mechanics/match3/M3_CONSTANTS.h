/*
 * Gathers the strings by which duel code looks up level settings, an animation trigger and balance
 * modifiers, so that users share one spelling. Being inline, the constants can be included in many
 * source files and still be one object each.
 */
#pragma once
#include <string>

namespace Match3 {

// The level-settings keys of a duel, and the names the duel shares with its animations and
// balance modifiers.
struct M3_CONSTANTS {
    static inline const std::string LEVEL_SETTINGS_PLAYER_NAME_KEY = "playerCharacter";
    static inline const std::string LEVEL_SETTINGS_PLAYER_LEVEL_KEY = "playerLevel";
    static inline const std::string LEVEL_SETTINGS_OPPONENT_NAME_KEY = "opponentCharacter";
    static inline const std::string LEVEL_SETTINGS_OPPONENT_LEVEL_KEY = "opponentLevel";
    static inline const std::string LEVEL_DIFFICULTY_KEY = "difficulty";
    static inline const std::string LEVEL_SETTINGS_BOARD_WIDTH_KEY = "boardWidth";
    static inline const std::string LEVEL_SETTINGS_BOARD_HIGHT_KEY = "boardHeight";
    // M3_BoardManager::SpawnKeys spells these nine spawn keys out again as literals, so a renamed
    // key has to be changed in both places.
    static inline const std::string LEVEL_SETTINGS_SKULL_SPAWN_PROBABILITY_KEY = "skull";
    static inline const std::string LEVEL_SETTINGS_FIRE_SPAWN_PROBABILITY_KEY = "fire";
    static inline const std::string LEVEL_SETTINGS_ICE_SPAWN_PROBABILITY_KEY = "ice";
    static inline const std::string LEVEL_SETTINGS_CHAOS_MANA_SPAWN_PROBABILITY_KEY = "chaosMana";
    static inline const std::string LEVEL_SETTINGS_STAR_MANA_SPAWN_PROBABILITY_KEY = "starMana";
    static inline const std::string LEVEL_SETTINGS_SUN_MANA_SPAWN_PROBABILITY_KEY = "sunMana";
    static inline const std::string LEVEL_SETTINGS_MOON_MANA_SPAWN_PROBABILITY_KEY = "moonMana";
    static inline const std::string LEVEL_SETTINGS_COIN_SPAWN_PROBABILITY_KEY = "coin";
    static inline const std::string LEVEL_SETTINGS_DIAMOND_SPAWN_PROBABILITY_KEY = "diamond";

    static inline const std::string HINT_ACTIVATION_TRIGGER = "ActivateHint";
    // M3_Character passes this name and the next to the balance manager as the parameter to
    // modify; a modifier under another spelling would not be meant by them.
    static inline const std::string MANA_GAIN_MODIFIER_NAME = "ManaGain";
    static inline const std::string ALL_DAMAGE_RECEIVED_MODIFIER = "DamageReceived";
};

}  // namespace Match3
