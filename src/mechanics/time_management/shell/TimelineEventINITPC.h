#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_Operative;

// "INIT_PC": turns an actor into one of the player's workers at its spawn point, in the first
// free worker slot, so workers get their roles in script order.
class TimelineEventINITPC : public Root::TimelineEvent {
public:
    // The worker skips its idle animation.
    static constexpr const char* IGNORE_IDLE_PARAMETER = "igi";

    std::string actor;
    bool ignoreIdleAnimation = false;

    // The row's first #actor entry: a name with optional parameters, "Anna(igi)".
    static TimelineEventINITPC* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::string& actorParameters);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    // The worker the set-up made or found; none before it or after a failed one.
    TM_Operative* Operative() const { return operative_.Get(); }

private:
    engine::Weak<TM_Operative> operative_;
};

}  // namespace TimeManagement
