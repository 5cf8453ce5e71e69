// The script keywords of the OBJECTIVE, AWARD, ACHIEVEMENT, the minigame family and the tutorial rows.
#include <string>
#include <vector>

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "story/IStoryGameplay.h"
#include "story/TimelineEventAWARD.h"
#include "story/TimelineEventMINIGAME.h"
#include "story/TimelineEventOBJECTIVE.h"
#include "story/TimelineEventSTORYACHIEVEMENT.h"
#include "story/TimelineEventTUTORIAL.h"
#include "story/TimelineEventTUTORIALHINT.h"
#include "story/TimelineKeywordTable.h"

namespace Root {

namespace {

// Removes the argument it returns, so a second call gets the next one; an empty list gives "".
std::string TakeFirstArg(TimelineSheetRow& row) {
    if (row.args.empty()) return "";
    std::string first = row.args.front();
    row.args.pop_front();
    return first;
}

// Empties the whole list on the way: "a", "b", "c" returns "c" and leaves the row without
// arguments.
std::string TakeLastArg(TimelineSheetRow& row) {
    std::string last;
    while (!row.args.empty()) {
        last = row.args.front();
        row.args.pop_front();
    }
    return last;
}

// Leaves the list as it is, unlike the two helpers above.
std::string First(const std::vector<std::string>& list) { return list.empty() ? "" : list.front(); }

TimelineEvent* BuildObjective(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    if (row.ev == "SHOW_DESCRIPTION") ROOT_DebugManager::LogTimelineWarning("SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead", "");
    if (row.ev == "HIDE_DESCRIPTION") ROOT_DebugManager::LogTimelineWarning("HIDE_DESCRIPTION is obsolete. Use OBJECTIVE instead", "");
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventOBJECTIVE>();
    event->Init(row.text, TakeFirstArg(row));
    return event;
}

TimelineEvent* BuildAward(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventAWARD>();
    // The arguments are copied, not taken, so the row still holds them afterwards.
    event->Init(std::vector<std::string>(row.args.begin(), row.args.end()), row.text);
    return event;
}

TimelineEvent* BuildAchievement(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventSTORYACHIEVEMENT>();
    event->Init(TakeLastArg(row));
    return event;
}

// No name or an unknown one builds nothing: the row goes to the mechanic, else plays empty.
TimelineEvent* BuildMinigame(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    if (row.args.empty()) {
        ROOT_DebugManager::LogTimelineWarning(row.ev + " missing arg, skipping", "");
        return nullptr;
    }
    const std::string name = TakeFirstArg(row);
    IStoryGameplay* host = Reach<IStoryGameplay>();
    // A missing gameplay host ends the same way as an unknown name: a warning and no event.
    engine::Component* minigame = host ? host->FindMinigame(name) : nullptr;
    if (!minigame) {
        ROOT_DebugManager::LogTimelineWarning(row.ev + " cannot find QTE, skipping", "");
        return nullptr;
    }
    const bool popup = row.ev == "POPUP";
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventMINIGAME>();
    std::function<void()> onFinish;
    // Only MINIGAME rows are listed in the timeline's minigameEvents, so only they need a callback
    // to leave it; QTE and POPUP pass an empty function.
    if (row.ev == "MINIGAME") {
        timeline.minigameEvents.emplace_back(event);
        // The callback may run after the timeline is destroyed. The weak handle then gives null
        // and nothing is removed; a raw pointer would dangle.
        engine::Weak<ROOT_Timeline> owner(&timeline);
        onFinish = [owner, event] {
            if (ROOT_Timeline* t = owner.Get()) t->RemoveMinigameEvent(event);
        };
    }
    // All three flags are true for POPUP and false for MINIGAME and QTE.
    event->Init(minigame, row.actors, First(row.places), row.text, popup, popup, popup, std::move(onFinish));
    return event;
}

TimelineEvent* BuildTutorial(ROOT_Timeline& timeline, TimelineSheetRow& row, int index) {
    const std::string linesToSkip = TakeFirstArg(row);
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventTUTORIAL>();
    // Init receives the count as the text written in the row; the number is parsed separately
    // below.
    event->Init(row.text, &timeline, linesToSkip, First(row.actors));
    int lines = 0;
    // A missing or unreadable count is set to 0, whatever the failed parse left in lines.
    if (!SheetReader::TryParseInt(linesToSkip, lines)) lines = 0;
    // The event is registered under a row index counted from its own row: at index 10 with "3"
    // that is 10 + 3 - 1 = 12, and with no count it is 9.
    timeline.SetTutorialEvent(event, index + lines - 1);
    return event;
}

TimelineEvent* BuildTutorialHint(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventTUTORIALHINT>();
    // The order in which these parameters are evaluated does not matter, as only TakeFirstArg
    // changes the row and it touches args alone.
    event->Init(First(row.actors), First(row.places), row.text, TakeFirstArg(row));
    return event;
}

}  // namespace

// Keywords that share a builder are told apart inside it by row.ev, so adding another alias here
// means checking those comparisons as well.
void AddGameplayKeywords(TimelineKeywordTable& table) {
    for (const char* keyword : {"OBJECTIVE", "SHOW_DESCRIPTION", "HIDE_DESCRIPTION"}) table.emplace(keyword, BuildObjective);
    table.emplace("AWARD", BuildAward);
    table.emplace("ACHIEVEMENT", BuildAchievement);
    for (const char* keyword : {"MINIGAME", "QTE", "POPUP"}) table.emplace(keyword, BuildMinigame);
    table.emplace("TUTORIAL", BuildTutorial);
    table.emplace("TUTORIAL_HINT", BuildTutorialHint);
}

}  // namespace Root
