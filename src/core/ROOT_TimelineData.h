#pragma once
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace Root {

// What the log, the hub, the audio, the profile and the controllers read of the story script
// being played. The playing itself is story's ROOT_Timeline, the only class built on this one.
class ROOT_TimelineData : public engine::Component {
public:
    // The numbers reach logs and saves.
    enum class TimelineType { Intro = 1, Gameplay = 2, Outro = 3 };
    static const char* TimelineTypeName(TimelineType type) {
        switch (type) {
            case TimelineType::Intro: return "Intro";
            case TimelineType::Gameplay: return "Gameplay";
            case TimelineType::Outro: return "Outro";
        }
        return "";
    }

    bool IsIntro() const { return timelineType == TimelineType::Intro; }
    bool IsGameplay() const { return timelineType == TimelineType::Gameplay; }
    bool IsOutro() const { return timelineType == TimelineType::Outro; }
    bool IsCutscene() const { return IsIntro() || IsOutro(); }

    TimelineType timelineType = TimelineType::Intro;
    bool Finished = false;
    bool AllEventsFinished = false;
    bool Started = false;
    bool IsPaused = false;
    int CurrentEventIndex = 0;
    int CurrentStepNumber = 1;
    // Every event built, in row order.
    std::vector<engine::Weak<TimelineEvent>> events;
    engine::Event<> onQueuedEventPlayed;

protected:
    // Only the story timeline is built on this, so a pointer to it is always one of those.
    ROOT_TimelineData() = default;
};

}  // namespace Root
