// The script keywords of the ACT family, SPAWN, TELEPORT, ATTACH and DETACH.
#include "story/TimelineKeywordTable.h"

namespace Root {

// None of this group's event kinds exists yet: its rows go to the mechanic or play empty.
void AddActorKeywords(TimelineKeywordTable&) {}

}  // namespace Root
