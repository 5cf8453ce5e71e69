/*
 * Splits the row's argument into flags once, at Init. Playing hides the objective or shows the
 * translated text, and finishes in the same call.
 */
#include "story/TimelineEventOBJECTIVE.h"

#include "content/SheetReader.h"
#include "core/Reach.h"
#include "story/IStoryGameplay.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void TimelineEventOBJECTIVE::Init(const std::string& txt, const std::string& arg) {
    _text = txt;
    _params = FUNCTIONS::GetTimelineParams(arg, "");
}

void TimelineEventOBJECTIVE::Play() {
    Started = true;
    if (IStoryGameplay* host = Reach<IStoryGameplay>()) {
        if (_text.empty()) {
            host->HideObjective();
        } else {
            std::optional<int> frame;
            // Without "pgf" the frame stays unset. A value of "3" gives frame 3, and one that does
            // not parse as a number gives frame 0.
            if (auto it = _params.find("pgf"); it != _params.end()) {
                int number = 0;
                frame = SheetReader::TryParseInt(it->second, number) ? number : 0;
            }
            // A translation key shows in the player's language; a plain text stays as written.
            host->ShowObjective(ROOT_LangManager::Translate(_text), frame);
        }
    }
    Finish();
}

}  // namespace Root
