#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's part of the story timeline.
class ITimeline {
public:
    virtual ~ITimeline() = default;

    virtual void SkipToBreak(bool startNextTimeline, bool ignoreBreaks) = 0;
    // False holds the timeline open.
    virtual bool Finished() const = 0;
    virtual void OnFinish() = 0;
    virtual void OnClear(bool cleanNow) = 0;
    virtual void OnSkip() = 0;
    virtual void OnFail(BaseGameplayCore* mainGameplay, bool& goalCompleted,
                        std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>& goals) = 0;
    virtual void OnClearSpawnedActor(engine::GameObject* actor) = 0;
    // Null: the core logs the keyword and uses an empty event. actorTimelineId is the row's
    // last "#" actor entry with its "#" ("#c1"), "" without one: scripts name customers by text.
    virtual std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline,
                                                             const Root::TimelineSheetRow& row,
                                                             const std::string& actorTimelineId, int rowIndex) = 0;
    virtual void NotFinished() = 0;
    // The script's ENDLEVEL row has played: the mechanic may announce the day's end.
    virtual void OnEndLevelPlayed() {}
};

}  // namespace Mechanics
