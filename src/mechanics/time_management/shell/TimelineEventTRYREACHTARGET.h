#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class Actor;
class ROOT_PathTarget;
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

// "TRY_REACH_TARGET": sends a clickable actor (made by an earlier CLICKABLE_ACTOR row)
// walking through a list of targets, with actors that go along.
class TimelineEventTRYREACHTARGET : public Root::TimelineEvent {
public:
    static constexpr const char* DEFAULT_WALK_ANIMATION = "walk";

    engine::Weak<Root::Actor> actor;
    std::vector<engine::Weak<Root::Actor>> associatedActors;
    std::vector<engine::Weak<Root::ROOT_PathTarget>> targets;  // a missing one stays as none
    std::string animationName;

    // Every #actor entry (the first walks), every #place entry, the last #arg entry.
    static TimelineEventTRYREACHTARGET* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::vector<std::string>& actorNames, const std::string& walkAnimation,
              const std::vector<std::string>& places);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;

private:
    // The actors, looked up when the row is built and again, when one was missing, as it plays
    // (an earlier row of the same script may spawn them); quiet: no report of the missing.
    void FindActors(bool quiet);

    std::vector<std::string> actorNames_;
};

}  // namespace TimeManagement
