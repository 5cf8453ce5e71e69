#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class Actor;
class ROOT_PathTarget;
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

// "CLICKABLE_ACTOR": makes a spawned actor tappable; a tap sends it to its home place.
class TimelineEventCLICKABLEACTOR : public Root::TimelineEvent {
public:
    static constexpr const char* IGNORE_CLICKS_PARAMETER = "igc";

    engine::Weak<Root::Actor> actor;
    engine::Weak<Root::ROOT_PathTarget> target;  // home place
    bool ignoreClicksBetweenStops = false;

    // First #actor and #place entries; "igc" among the #arg entries takes the main
    // configuration's controller switch.
    static TimelineEventCLICKABLEACTOR* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::string& actorName, const std::string& place, bool ignoreClicks);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

private:
    // Looked up again when the row plays: an earlier row of the same script may spawn it.
    std::string actorName_;
};

}  // namespace TimeManagement
