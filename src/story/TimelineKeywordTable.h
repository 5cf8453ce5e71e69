#pragma once
// The base keywords of a script's #event column and the builders of their events. Each group
// of event kinds adds its own keywords beside its classes, so the groups grow apart.
#include <functional>
#include <string>
#include <unordered_map>

namespace Root {

class ROOT_Timeline;
class TimelineEvent;
class TimelineSheetRow;

// Builds the event of one row, or none (the row then goes to the mechanic).
using TimelineKeywordBuilder = std::function<TimelineEvent*(ROOT_Timeline&, TimelineSheetRow&, int)>;
using TimelineKeywordTable = std::unordered_map<std::string, TimelineKeywordBuilder>;

// CLOCK_TIME and ENDLEVEL.
void AddTimeKeywords(TimelineKeywordTable& table);
// ACT, DIALOGUE, ACT_R, DESPAWN, SPAWN, TELEPORT, ATTACH, DETACH.
void AddActorKeywords(TimelineKeywordTable& table);
// SCENE, TOGGLE, CAMERA, FADEIN, FADEOUT, TEXT, CUTSCENETEXT, CREDITS_LINE, SOUND, THEME, VIDEO.
void AddPresentationKeywords(TimelineKeywordTable& table);
// OBJECTIVE and its old names, AWARD, ACHIEVEMENT, MINIGAME, QTE, POPUP, TUTORIAL, TUTORIAL_HINT.
void AddGameplayKeywords(TimelineKeywordTable& table);
// All four together: the keywords every timeline reads (an immutable table, built once).
const TimelineKeywordTable& BaseKeywords();

}  // namespace Root
