#include "story/TimelineEventAWARD.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void TimelineEventAWARD::Init(const std::vector<std::string>& itemObtained, const std::string& obtainedItemName) {
    rewards_.clear();
    // As the objective's: a key is shown translated, a plain text as written.
    const std::string text = ROOT_LangManager::Translate(obtainedItemName);
    IStoryGameplay* host = Reach<IStoryGameplay>();
    for (const std::string& name : itemObtained) {
        if (name.empty()) continue;
        const bool named = std::any_of(rewards_.begin(), rewards_.end(), [&](const IStoryGameplay::Reward& r) { return r.picture == name; });
        if (named || !host || !host->HasRewardPicture(name)) continue;
        rewards_.push_back({name, text});
    }
}

void TimelineEventAWARD::Play() {
    Started = true;
    IStoryGameplay* host = Reach<IStoryGameplay>();
    if (!host) {
        Finish();
        return;
    }
    // Filled now, with this event's own claim: each AWARD row finishes on its own claim.
    engine::Weak<TimelineEventAWARD> self(this);
    host->OpenTimelineRewards(rewards_, ROOT_LangManager::Translate(TITLE_KEY), [self] {
        if (TimelineEventAWARD* event = self.Get(); event && !event->Finished) event->Finish();
    });
}

}  // namespace Root
