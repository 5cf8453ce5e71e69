/*
 * Gives the text keys of balance values one shared spelling, so that a mistyped name fails to
 * compile instead of asking for a key that does not exist. The texts, not the constants' names,
 * are what has to agree with other tables, such as the one TM_MechanicValues::Fields() builds.
 * Many keys appear in both places, but neither list contains the other, so adding a name here does
 * not add a field there. Being inline, each constant is one object for the whole program, however
 * many files include the header.
 */
#pragma once
#include <string>

namespace TimeManagement {

// The balance value names time-management code asks for. Append the master-values
// separator and an object's or location's name to ask for that one alone.
class TM_MasterValuesNames {
public:
    static inline const std::string WORK_TIME = "workTime";
    static inline const std::string SERVE_TIME = "serveTime";
    static inline const std::string COOKING_TIME = "cookingTime";
    static inline const std::string CHECKOUT_TIME = "checkoutTime";
    // As a std::string, a key can be extended with + for a single object or location; that builds
    // a new string and leaves the shared constant as it was.
    static inline const std::string ORDER_BUBBLE_CHECK_TIME = "orderBubbleCheckTime";
    static inline const std::string BOAT_AWAY_TIME = "boatAwayTime";
    static inline const std::string SERVE_WITH_TEXT_TIME = "serveWithTextTime";
    // The minimum and maximum are two independent keys; nothing here keeps the first below the
    // second.
    static inline const std::string IDLE_MIN_TIME = "idleMinTime";
    static inline const std::string IDLE_MAX_TIME = "idleMaxTime";
    static inline const std::string AFTER_CONSUME_ANIMATION_TIME = "afterConsumeAnimationTime";
    static inline const std::string FIRST_CUSTOMER_THINK_TIME = "firstCustomerThinkTime";
    // The text is plain "thinkTime", without the word customer, and Fields() has the same short
    // form; a key derived from the constant's name would not match it.
    static inline const std::string CUSTOMER_THINK_TIME = "thinkTime";
    static inline const std::string CUSTOMER_EAT_TIME = "customerEatTime";
    static inline const std::string STORY_CUSTOMER_EAT_TIME = "storyCustomerEatTime";
    static inline const std::string OPERATIVE_GAMEPLAY_SPEED = "operativeGameplaySpeed";
    static inline const std::string OPERATIVE_CLEAN_TIME = "operativeCleanTime";
    static inline const std::string DEFAULT_INVENTORY_SIZE = "defaultInventorySize";
    static inline const std::string ACTION_OPERATIVE_WORK_TIME = "actionOperativeWorkTime";
    static inline const std::string ACTION_OPERATIVE_POST_WORK_TIME = "actionOperativePostWorkTime";
    static inline const std::string SIMPLE_SERVICE_RENEW_DELAY = "simpleServiceRenewDelay";
    // Separate from "simpleServiceBubbleDropSpeed", which has its own entry in Fields() and no
    // constant in this class.
    static inline const std::string SIMPLE_SERVICE_DROP_SPEED = "simpleServiceDropSpeed";
    static inline const std::string SIMPLE_SERVICE_THINK_TIME = "simpleServiceThinkTime";
    static inline const std::string SERVICE_CONSUME_TIME = "serviceConsumeTime";
    static inline const std::string QUICK_SERVICE_TIME = "quickServiceTime";
    static inline const std::string QUICK_SERVICE_BONUS = "quickServiceBonus";
    static inline const std::string CRITTER_BONUS = "critterBonus";
    static inline const std::string CRITTER_SHOW_TIME = "critterShowTime";
    static inline const std::string CRITTER_HIDE_TIME = "critterHideTime";
    static inline const std::string ALL_CLEAN_BONUS = "allCleanBonus";
    static inline const std::string CASH_COMBO_BONUS = "cashComboBonus";
    static inline const std::string FULL_ORDER_BONUS = "fullOrderBonus";
    static inline const std::string MULTI_ORDER_BONUS = "multiOrderBonus";
    static inline const std::string IN_A_ROW_BONUS_BASE = "inARowBonusBase";
    static inline const std::string IN_A_ROW_BONUS_INCREMENT = "inARowBonusIncrement";
    // Code has to use the constant as it is spelled here, while the text ends in "Increment", as
    // the entry in Fields() does. Renaming the constant touches only its users; changing the text
    // breaks the match.
    static inline const std::string ORDER_SEQUENCE_SCORE_MULTIPLIER_ICREMENT = "orderSequenceScoreMultiplierIncrement";
    // The cooker and timer keys are two separate sets of three, so a value given for one set does
    // not reach the other. None of the six has an entry in Fields().
    static inline const std::string COOKER_RAW_TIME = "cookerRawTime";
    static inline const std::string COOKER_DONE_TIME = "cookerDoneTime";
    static inline const std::string COOKER_BURNED_TIME = "cookerBurnedTime";
    static inline const std::string TIMER_RAW_TIME = "timerRawTime";
    static inline const std::string TIMER_DONE_TIME = "timerDoneTime";
    static inline const std::string TIMER_BURNED_TIME = "timerBurnedTime";
    static inline const std::string SCORE_PER_HEART = "scorePerHeart";
    // Unlike the heart, clean and item scores around it, this key has no entry in Fields().
    static inline const std::string SCORE_PER_STAR = "scorePerStar";
    static inline const std::string SCORE_PER_CLEAN = "scorePerClean";
    static inline const std::string SCORE_PER_ITEM = "scorePerItem";
    static inline const std::string STAR_1_TIME = "star1Time";
    static inline const std::string STAR_2_TIME = "star2Time";
    static inline const std::string STAR_3_TIME = "star3Time";
    static inline const std::string HAPPY_THRESHOLD = "happyThreshold";
    static inline const std::string NEUTRAL_THRESHOLD = "neutralThreshold";
    static inline const std::string ANNOYED_THRESHOLD = "annoyedThreshold";
    static inline const std::string SATISFACTION_CASH = "satisfactionCash";
    static inline const std::string SATISFACTION_TABLE = "satisfactionTable";
    static inline const std::string PROGRESS_SPEED = "progressSpeed";
    // Only the drop speed on the next line has an entry in Fields(); this key does not.
    static inline const std::string SATISFACTION_DROP_FROZEN = "satisfactionDropFrozen";
    static inline const std::string SATISFACTION_DROP_SPEED = "satisfactionDropSpeed";
    static inline const std::string TIP_FOR_ORDER = "tipForOrder";
    static inline const std::string EXTRA_TIP_FOR_ITEM = "extraTipForItem";
    static inline const std::string RESTOCKER_INCREMENT = "restockerIncrement";
    static inline const std::string RESTOCK_EXTRA_CAPACITY = "restockExtraCapacity";
};

}  // namespace TimeManagement
