// The script keywords of the OBJECTIVE, AWARD, ACHIEVEMENT, the minigame family and the tutorial rows.
#include "story/TimelineKeywordTable.h"

namespace Root {

// None of this group's event kinds exists yet: its rows go to the mechanic or play empty.
void AddGameplayKeywords(TimelineKeywordTable&) {}

}  // namespace Root
