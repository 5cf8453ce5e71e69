#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_StoryCustomer;

// "INIT_SC": turns an actor into a story customer standing at a place, its companions into
// followers beside it.
class TimelineEventINITSC : public Root::TimelineEvent {
public:
    std::vector<std::string> actors;  // the customer first, then its companions
    std::string place;

    // Every #actor entry and the first #place entry.
    static TimelineEventINITSC* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::vector<std::string>& actorNames, const std::string& placeName);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    TM_StoryCustomer* Customer() const { return customer_.Get(); }

private:
    engine::Weak<TM_StoryCustomer> customer_;
};

}  // namespace TimeManagement
