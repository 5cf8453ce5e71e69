/*
 * Fills the journal by handing AddRow the template, number and id of each row, with a blank
 * episode id standing for the whole game, the only case in which the intro and outro rows appear.
 */
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_IntroStoryJournalRow.h"
#include "screens/ROOT_OutroStoryJournalRow.h"
#include "screens/ROOT_StoryJournalRow.h"

namespace TimeManagement {

namespace {

// An empty string counts as blank too, since the search finds no character in it.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void TM_StoryJournalPopup::FillRows(const std::string& episodeId) {
    const Root::IAppRoot* story = Root::Reach<Root::IAppRoot>();
    const bool everyEpisode = Blank(episodeId);
    // The counter is raised before each level row, so levels start at 1 and 0 is left to the
    // intro. After three levels the outro gets 4.
    int number = 0;
    if (everyEpisode && story && story->IsGameIntroAvailable())
        if (const Root::ROOT_StoryJournalRow* intro = introRowTemplate.Get()) AddRow(*intro, 0, "");
    if (const Root::ROOT_StoryJournalRow* level = rowTemplate.Get()) {
        if (everyEpisode) {
            if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>())
                for (const auto& entry : profile->AllLevelsDatas()) AddRow(*level, ++number, entry.first);
        } else if (story) {
            for (const std::string& id : story->EpisodeLevels(episodeId)) AddRow(*level, ++number, id);
        }
    }
    if (everyEpisode && story && story->IsGameOutroAvailable())
        if (const Root::ROOT_StoryJournalRow* outro = outroRowTemplate.Get()) AddRow(*outro, number + 1, "");
}

}  // namespace TimeManagement
