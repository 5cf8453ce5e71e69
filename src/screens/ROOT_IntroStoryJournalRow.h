#pragma once
#include "screens/ROOT_StoryJournalRow.h"

namespace Root {

// The journal's row of the game's own intro (the slot's isIntroWatched).
class ROOT_IntroStoryJournalRow : public ROOT_StoryJournalRow {
public:
    void Init(int levelNumber, const std::string& levelName, std::optional<LevelData> rootLevel) override {  // TODO(frontend)
        (void)levelNumber;
        (void)levelName;
        (void)rootLevel;
    }
    void PlayTimeline() override {}  // TODO(frontend)
    void Refresh() override {}       // TODO(frontend)
};

}  // namespace Root
