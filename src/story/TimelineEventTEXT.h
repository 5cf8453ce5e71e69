#pragma once
#include <string>

#include "core/TimelineEvent.h"

namespace Root {

// "TEXT": opens the story text popup with the row's text, or closes it for an empty text.
class TimelineEventTEXT : public TimelineEvent {
public:
    void Init(const std::string& text) { _text = text; }

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Root
