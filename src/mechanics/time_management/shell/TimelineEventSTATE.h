#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

// "STATE": gives actors an animation-state suffix (their animations then pick the variant
// with that attachment). A customer group's name gives every member of the group.
class TimelineEventSTATE : public Root::TimelineEvent {
public:
    std::vector<std::string> actorNames;
    std::string statusSufix;

    // First #actor entry (a customer group is expanded through the level's Customers sheet)
    // and first #arg entry.
    static TimelineEventSTATE* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    // The actor, or every member when it names a customer group.
    void Init(const std::string& actor, const std::string& suffix);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
};

}  // namespace TimeManagement
