// The script keywords of the SCENE, TOGGLE, CAMERA, fades, texts, SOUND, THEME and VIDEO.
#include "story/TimelineKeywordTable.h"

namespace Root {

// None of this group's event kinds exists yet: its rows go to the mechanic or play empty.
void AddPresentationKeywords(TimelineKeywordTable&) {}

}  // namespace Root
