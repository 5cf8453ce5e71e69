#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"

#include "content/NavbarSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/IAppRoot.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_IntroStoryJournalRow.h"
#include "screens/ROOT_OutroStoryJournalRow.h"
#include "screens/ROOT_StoryJournalRow.h"

namespace TimeManagement {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void TM_StoryJournalPopup::FillRows(const std::string& episodeId) {
    const Root::IAppRoot* app = Root::IAppRoot::Current();
    const Root::ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const Root::CutscenesSpreadSheet* cutscenes = sheets ? sheets->CutscenesSpreadSheet() : nullptr;
    const bool everyEpisode = Blank(episodeId);
    int number = 0;
    if (everyEpisode && cutscenes && cutscenes->IsIntroAvailable())
        if (const Root::ROOT_StoryJournalRow* intro = introRowTemplate.Get()) AddRow(*intro, 0, "");
    const Root::ROOT_StoryJournalRow* level = rowTemplate.Get();
    if (everyEpisode) {
        if (Root::ROOT_PlayerProfile* profile = Root::ROOT_PlayerProfile::Current(); profile && level)
            for (const auto& entry : profile->AllLevelsDatas()) AddRow(*level, ++number, entry.first);
    } else if (const Root::NavbarSheet* navbars = sheets ? sheets->NavbarSheet() : nullptr; navbars && level) {
        for (const auto& entry : navbars->rows)
            if (entry.second.episode == episodeId)
                for (std::string_view id : entry.second.levels) AddRow(*level, ++number, std::string(id));
    }
    if (everyEpisode && cutscenes && cutscenes->IsOutroAvailable())
        if (const Root::ROOT_StoryJournalRow* outro = outroRowTemplate.Get()) AddRow(*outro, number + 1, "");
}

}  // namespace TimeManagement
