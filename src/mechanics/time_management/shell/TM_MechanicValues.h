/*
 * Holds the time-management tuning numbers as public floats with in-class initialisers, so a
 * default-constructed object already carries a full set of values. Fields() overrides the base
 * class hook and hands these values over as a list of Field entries.
 */
#pragma once
#include "framework/MechanicValues.h"

namespace TimeManagement {

// The mechanic's default balance values; each field is named like its balance value.
class TM_MechanicValues : public Mechanics::MechanicValues {
public:
    float workTime = 0.2f;
    float serveTime = 0.2f;
    float serveWithTextTime = 0.2f;
    float checkoutTime = 0.2f;
    float storyCustomerEatTime = 0.2f;
    float boatAwayTime = 0.2f;
    float afterConsumeAnimationTime = 2.0f;
    float firstCustomerThinkTime = 0.2f;
    float simpleServiceRenewDelay = 0.2f;
    float serviceConsumeTime = 0.2f;
    float orderBubbleCheckTime = 0.25f;
    // The three thresholds step down from 3 to 2 to 1; keep that descending order when changing
    // one of them.
    float happyThreshold = 3.0f;
    float neutralThreshold = 2.0f;
    float annoyedThreshold = 1.0f;
    float fullOrderBonus = 0.0f;
    float quickServiceBonus = 0.0f;
    float quickServiceTime = 12.0f;
    float simpleServiceBubbleDropSpeed = 0.0f;
    float operativeCleanTime = 0.0f;
    float thinkTime = 0.0f;
    float actionOperativePostWorkTime = 0.0f;
    float critterBonus = 0.0f;
    float inARowBonusBase = 0.0f;
    float inARowBonusIncrement = 0.0f;
    float cashComboBonus = 0.0f;
    float allCleanBonus = 0.0f;
    float multiOrderBonus = 0.0f;
    float scorePerHeart = 10.0f;
    // TM_OrdersSheet asks the balance manager for this name as a whole number when an item has no
    // points of its own, so renaming it here means changing the string there too.
    float scorePerItem = 10.0f;
    float scorePerClean = 25.0f;
    float orderSequenceScoreMultiplierIncrement = 0.25f;
    float idleMinTime = 5.0f;
    float idleMaxTime = 10.0f;
    float satisfactionTable = 0.0f;
    float satisfactionCash = 0.0f;
    float satisfactionDropSpeed = 0.0f;
    float simpleServiceDropSpeed = 0.0f;
    float critterShowTime = 0.0f;
    float critterHideTime = 0.0f;
    float customerEatTime = 0.0f;
    float actionOperativeWorkTime = 0.0f;

    // Returns the vector by value, so each caller gets a list of its own.
    std::vector<Field> Fields() override;
};

}  // namespace TimeManagement
