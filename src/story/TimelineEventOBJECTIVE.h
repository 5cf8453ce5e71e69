#pragma once
#include <string>

#include "core/FUNCTIONS.h"
#include "core/TimelineEvent.h"

namespace Root {

// OBJECTIVE rows (and their old names): shows the text on the in-game briefing panel, or
// hides the objective when the text is empty. The flag "pgf" shows a progress frame.
class TimelineEventOBJECTIVE : public TimelineEvent {
public:
    void Init(const std::string& txt, const std::string& arg);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}
    void Skip() override { TryPlaying(); }

    const std::string& Text() const { return _text; }
    const FUNCTIONS::ParamTable& Params() const { return _params; }

private:
    std::string _text;
    FUNCTIONS::ParamTable _params;
};

}  // namespace Root
