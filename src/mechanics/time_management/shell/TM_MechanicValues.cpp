/*
 * Builds the table that ties each balance value's text name to the member holding it, so that code
 * knowing only the name can reach the value. In every row the text equals the member's own name,
 * and several of these texts are also constants in TM_MasterValuesNames: CUSTOMER_THINK_TIME, for
 * one, is "thinkTime", the text paired here with &thinkTime. A text changed on one side only no
 * longer matches the other.
 */
#include "mechanics/time_management/shell/TM_MechanicValues.h"

namespace TimeManagement {

// The rows hold addresses inside this object, so they must not be used after it is destroyed, and
// a copy of the object needs its own call. A new member stays out of the table until a row is
// added by hand.
std::vector<Mechanics::MechanicValues::Field> TM_MechanicValues::Fields() {
    return {
        {"workTime", &workTime},
        {"serveTime", &serveTime},
        {"serveWithTextTime", &serveWithTextTime},
        {"checkoutTime", &checkoutTime},
        {"storyCustomerEatTime", &storyCustomerEatTime},
        {"boatAwayTime", &boatAwayTime},
        {"afterConsumeAnimationTime", &afterConsumeAnimationTime},
        {"firstCustomerThinkTime", &firstCustomerThinkTime},
        {"simpleServiceRenewDelay", &simpleServiceRenewDelay},
        {"serviceConsumeTime", &serviceConsumeTime},
        {"orderBubbleCheckTime", &orderBubbleCheckTime},
        {"happyThreshold", &happyThreshold},
        {"neutralThreshold", &neutralThreshold},
        {"annoyedThreshold", &annoyedThreshold},
        {"fullOrderBonus", &fullOrderBonus},
        {"quickServiceBonus", &quickServiceBonus},
        {"quickServiceTime", &quickServiceTime},
        {"simpleServiceBubbleDropSpeed", &simpleServiceBubbleDropSpeed},
        {"operativeCleanTime", &operativeCleanTime},
        {"thinkTime", &thinkTime},
        {"actionOperativePostWorkTime", &actionOperativePostWorkTime},
        {"critterBonus", &critterBonus},
        {"inARowBonusBase", &inARowBonusBase},
        {"inARowBonusIncrement", &inARowBonusIncrement},
        {"cashComboBonus", &cashComboBonus},
        {"allCleanBonus", &allCleanBonus},
        {"multiOrderBonus", &multiOrderBonus},
        {"scorePerHeart", &scorePerHeart},
        {"scorePerItem", &scorePerItem},
        {"scorePerClean", &scorePerClean},
        {"orderSequenceScoreMultiplierIncrement", &orderSequenceScoreMultiplierIncrement},
        {"idleMinTime", &idleMinTime},
        {"idleMaxTime", &idleMaxTime},
        {"satisfactionTable", &satisfactionTable},
        {"satisfactionCash", &satisfactionCash},
        {"satisfactionDropSpeed", &satisfactionDropSpeed},
        {"simpleServiceDropSpeed", &simpleServiceDropSpeed},
        {"critterShowTime", &critterShowTime},
        {"critterHideTime", &critterHideTime},
        {"customerEatTime", &customerEatTime},
        {"actionOperativeWorkTime", &actionOperativeWorkTime},
    };
}

}  // namespace TimeManagement
