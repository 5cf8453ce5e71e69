#pragma once
#include <string>

#include "core/FUNCTIONS.h"
#include "core/TimelineEvent.h"

namespace Root {

// ACHIEVEMENT rows: scores one step of the story achievement of that title, with its popup
// when the flag "pop" is given. A skipped script still grants it.
class TimelineEventSTORYACHIEVEMENT : public TimelineEvent {
public:
    void Init(const std::string& achievementTitle);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}
    void Skip() override { TryPlaying(); }

    const std::string& Title() const { return _achievementTitle; }
    FUNCTIONS::ParamTable achievementParams;

private:
    std::string _achievementTitle;
};

}  // namespace Root
