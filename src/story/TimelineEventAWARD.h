#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "story/IStoryGameplay.h"

namespace Root {

// AWARD rows: the rewards named by the row's pictures, each with the row's text, shown in
// the timeline reward popup; the event finishes when the player claims them. The popup is
// filled when the event plays, so every AWARD row of a script shows and claims its own.
class TimelineEventAWARD : public TimelineEvent {
public:
    static inline const std::string REWARDS_PATH = "TimelineRewards";
    static inline const std::string TITLE_KEY = "ui_MLreward_header";

    void Init(const std::vector<std::string>& itemObtained, const std::string& obtainedItemName);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

    const std::vector<IStoryGameplay::Reward>& Rewards() const { return rewards_; }

private:
    std::vector<IStoryGameplay::Reward> rewards_;
};

}  // namespace Root
