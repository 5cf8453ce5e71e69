/*
 * Splits the row into a title and flags at Init; playing passes the title to the story host and
 * finishes in the same call.
 */
#include "story/TimelineEventSTORYACHIEVEMENT.h"

#include "core/Reach.h"
#include "story/IStoryGameplay.h"

namespace Root {

void TimelineEventSTORYACHIEVEMENT::Init(const std::string& achievementTitle) {
    achievementParams = FUNCTIONS::GetTimelineParams(achievementTitle, "title");
    _achievementTitle = achievementParams["title"];
}

void TimelineEventSTORYACHIEVEMENT::Play() {
    Started = true;
    // The popup depends only on "pop" being present, whatever its value.
    if (IStoryGameplay* host = Reach<IStoryGameplay>())
        host->ScoreStoryAchievement(_achievementTitle, achievementParams.count("pop") != 0);
    Finish();
}

}  // namespace Root
