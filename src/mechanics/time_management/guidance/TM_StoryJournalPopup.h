#pragma once
#include <string>

#include "screens/ROOT_COMMON_StoryJournalPopup.h"

namespace TimeManagement {

// The journal in use: the game intro, the selected slot's levels (or one episode's levels of
// the Navbars sheet), then the game outro.
class TM_StoryJournalPopup : public Root::ROOT_COMMON_StoryJournalPopup {
public:
    void FillRows(const std::string& episodeId) override { (void)episodeId; }  // TODO(frontend)
};

}  // namespace TimeManagement
