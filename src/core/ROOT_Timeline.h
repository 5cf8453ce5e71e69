#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "core/TimelineEvent.h"

namespace Root {

// A story script being played: its kind, its events in script order and the one playing.
class ROOT_Timeline : public engine::Component {
public:
    enum class TimelineType { Intro = 0, Gameplay = 1, Outro = 2 };
    static const char* TimelineTypeName(TimelineType type) {
        switch (type) {
            case TimelineType::Intro: return "Intro";
            case TimelineType::Gameplay: return "Gameplay";
            case TimelineType::Outro: return "Outro";
        }
        return "";
    }

    TimelineType timelineType = TimelineType::Intro;
    int CurrentEventIndex = 0;
    std::vector<engine::Weak<TimelineEvent>> events;
};

}  // namespace Root
