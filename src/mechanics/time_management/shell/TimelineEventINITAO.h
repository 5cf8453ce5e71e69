#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class ActionOperative;
class ActionOperativeTarget;

// "INIT_AO": turns a spawned actor into a tappable action worker with a home place, in the
// first free action-worker slot.
class TimelineEventINITAO : public Root::TimelineEvent {
public:
    std::string actor;
    engine::Weak<ActionOperativeTarget> target;  // the home place

    // First #actor entry (a name with optional parameters) and first #place entry.
    static TimelineEventINITAO* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::string& actorParameters, const std::string& place);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    ActionOperative* Operative() const { return operative_.Get(); }

private:
    engine::Weak<ActionOperative> operative_;
};

}  // namespace TimeManagement
