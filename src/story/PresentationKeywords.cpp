// The script keywords of the SCENE, TOGGLE, CAMERA, fades, texts, SOUND, THEME and VIDEO.
#include <deque>
#include <string>

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/ROOT_DebugManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "story/TimelineEventCAMERA.h"
#include "story/TimelineEventCREDITSLINE.h"
#include "story/TimelineEventCUTSCENETEXT.h"
#include "story/TimelineEventFADEIN.h"
#include "story/TimelineEventFADEOUT.h"
#include "story/TimelineEventSOUND.h"
#include "story/TimelineEventTEXT.h"
#include "story/TimelineEventTHEME.h"
#include "story/TimelineEventTOGGLE.h"
#include "story/TimelineEventVIDEO.h"
#include "story/TimelineKeywordTable.h"

namespace Root {

namespace {

// The event is added as a component of the timeline's own object, so the builders return a plain
// pointer and delete nothing.
template <class T>
T* Make(ROOT_Timeline& timeline) {
    return timeline.GetGameObject().AddComponent<T>();
}

// Takes the argument out of the row, so a second call yields the next one; with none left the
// result is empty.
std::string FirstArg(TimelineSheetRow& row) {
    if (row.args.empty()) return "";
    std::string first = row.args.front();
    row.args.pop_front();
    return first;
}

std::string LastArg(TimelineSheetRow& row) {
    // Drains the row: arguments a, b, c give c and leave none behind.
    std::string last;
    while (!row.args.empty()) last = FirstArg(row);
    return last;
}

// A copy, so the row keeps its own arguments.
std::deque<std::string> CopyArgs(const TimelineSheetRow& row) { return {row.args.begin(), row.args.end()}; }

// Calling front on an empty list is undefined, hence the test.
std::string FirstActor(const TimelineSheetRow& row) { return row.actors.empty() ? "" : row.actors.front(); }

// Shared by SCENE and TOGGLE, which therefore play as the same event type. The timeline is set
// first so that it is already in place while Init runs.
TimelineEventTOGGLE* MakeToggle(ROOT_Timeline& timeline, const TimelineSheetRow& row) {
    auto* event = Make<TimelineEventTOGGLE>(timeline);
    event->timeline.Reset(&timeline);
    event->Init(FirstActor(row), CopyArgs(row));
    return event;
}

// A row without a name still makes its event: it reports the missing object when it plays.
TimelineEvent* BuildScene(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    // These checks only report. The event is built regardless, from the first name and all the
    // arguments.
    if (row.actors.empty()) ROOT_DebugManager::LogTimelineError("SCENE event has to have scene name!", "");
    else if (row.actors.size() > 1) ROOT_DebugManager::LogTimelineError("SCENE event can only have one scene name!", "");
    if (row.args.empty()) ROOT_DebugManager::LogTimelineError("SCENE event has to have #arg parameter!", "");
    else if (row.args.size() > 1)
        ROOT_DebugManager::LogTimelineError("SCENE event can only have one #arg parameter (1 or 0)!", "");
    int active = 0;
    // Reads the argument without removing it, since the toggle event gets it too. With 1 the first
    // name becomes the sheet's active scene, 0 leaves the active scene as it was, and 2 is
    // reported.
    if (!row.args.empty() && SheetReader::TryParseInt(row.args.front(), active)) {
        if (active == 1) timeline.CurrentSheetActiveScene = FirstActor(row);
        else if (active != 0) ROOT_DebugManager::LogTimelineError("SCENE event #arg parameter can only be 1 or 0!", "");
    }
    return MakeToggle(timeline, row);
}

// Only the actor is checked; the arguments go to the event unexamined, and having none is not
// reported.
TimelineEvent* BuildToggle(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    if (row.actors.empty()) ROOT_DebugManager::LogTimelineError("TOGGLE event has to have actor", "");
    return MakeToggle(timeline, row);
}

// The place item at index as a number; missing or empty gives fallback, text that is no
// number is reported and gives fallback too.
float PlaceNumber(const TimelineSheetRow& row, size_t index, float fallback) {
    // The index test comes first and keeps the read inside places.
    if (index >= row.places.size() || row.places[index].empty()) return fallback;
    float value = 0;
    if (TimelineSheet::TryParseNumber(row.places[index], value)) return value;
    ROOT_DebugManager::LogTimelineError("CAMERA #place items must be numbers", row.places[index]);
    return fallback;
}

TimelineEvent* BuildCamera(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    // Places hold x, y and size in that order: a lone "3" gives x 3, y 0 and size 1.
    const float x = PlaceNumber(row, 0, 0), y = PlaceNumber(row, 1, 0);
    float size = PlaceNumber(row, 2, 1);
    // Catches a size written as 0 or less; a missing or unreadable one is already 1 here.
    if (size <= 0) {
        ROOT_DebugManager::LogTimelineError("CAMERA size(third number in #place) must be greater than 0", std::to_string(size));
        size = 1;
    }
    // Only the first CAMERA row built for an outro gets a minimum duration. The flag is cleared
    // even when that row brings its own duration, so a later row with duration 0 keeps its 0.
    if (timeline.IsOutro() && timeline.firstOutroCameraEvent) {
        timeline.firstOutroCameraEvent = false;
        // An outro opens with a visible camera move rather than a jump.
        if (row.duration <= 0) row.duration = 1;
    }
    auto* event = Make<TimelineEventCAMERA>(timeline);
    event->Init(x, y, size, row.duration);
    return event;
}

// The duration is passed on as the row has it, zero included; names and arguments are ignored.
TimelineEvent* BuildFadeIn(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventFADEIN>(timeline);
    event->Init(row.duration);
    return event;
}

TimelineEvent* BuildFadeOut(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventFADEOUT>(timeline);
    event->Init(row.duration);
    return event;
}

TimelineEvent* BuildText(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventTEXT>(timeline);
    event->Init(row.text);
    return event;
}

// Unlike TEXT, this also passes on the row's duration.
TimelineEvent* BuildCutsceneText(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventCUTSCENETEXT>(timeline);
    event->Init(row.text, row.duration);
    return event;
}

TimelineEvent* BuildCreditsLine(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventCREDITSLINE>(timeline);
    event->Init(row.text);
    return event;
}

TimelineEvent* BuildSound(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    if (row.args.empty()) ROOT_DebugManager::LogTimelineError("SOUND event can't have empty #arg field", "");
    auto* event = Make<TimelineEventSOUND>(timeline);
    // With several arguments the last one wins, and the row is left without any. A row that had
    // none was reported above but still makes an event, with an empty name.
    event->Init(LastArg(row));
    return event;
}

// The name comes from the actor column, not from the arguments; without an actor Init gets an
// empty text.
TimelineEvent* BuildTheme(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventTHEME>(timeline);
    event->Init(FirstActor(row), row.duration);
    return event;
}

TimelineEvent* BuildVideo(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = Make<TimelineEventVIDEO>(timeline);
    // Takes the first argument, where SOUND takes the last, and leaves the rest in the row. A
    // missing one is not reported here.
    event->Init(FirstArg(row));
    return event;
}

}  // namespace

// Ties each script word to its builder. The builders share one signature so that they fit the same
// table, which is why each has an unnamed int it does not use. The keys are the spelling scripts
// need: CREDITS_LINE has an underscore that its event type lacks.
void AddPresentationKeywords(TimelineKeywordTable& table) {
    table.emplace("SCENE", BuildScene);
    table.emplace("TOGGLE", BuildToggle);
    table.emplace("CAMERA", BuildCamera);
    table.emplace("FADEIN", BuildFadeIn);
    table.emplace("FADEOUT", BuildFadeOut);
    table.emplace("TEXT", BuildText);
    table.emplace("CUTSCENETEXT", BuildCutsceneText);
    table.emplace("CREDITS_LINE", BuildCreditsLine);
    table.emplace("SOUND", BuildSound);
    table.emplace("THEME", BuildTheme);
    table.emplace("VIDEO", BuildVideo);
}

}  // namespace Root
