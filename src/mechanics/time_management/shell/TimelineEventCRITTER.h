#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

// "CRITTER": hands the level's hide-and-seek to the critters the row names. Built, it keeps a
// random enabled critter from showing until the row plays.
class TimelineEventCRITTER : public Root::TimelineEvent {
public:
    static constexpr const char* INSTANTSHOW_PARAMETER = "instantShow";
    static constexpr const char* DONTHIDE_PARAMETER = "dontHide";

    std::vector<std::string> critterName;
    bool instantShow = false;
    bool dontHide = false;

    // Every #actor entry (critter object names) and every #arg entry (options).
    static TimelineEventCRITTER* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::vector<std::string>& names, const std::vector<std::string>& options);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
};

}  // namespace TimeManagement
