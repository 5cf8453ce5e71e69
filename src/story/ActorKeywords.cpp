// The script keywords of the ACT family, SPAWN, TELEPORT, ATTACH and DETACH.
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "core/ILevelLauncher.h"
#include "engine/core/GameObject.h"
#include "story/ROOT_PathTarget.h"
#include "story/ActorPlaces.h"
#include "story/TimelineEventACT.h"
#include "story/TimelineEventATTACH.h"
#include "story/TimelineEventDESPAWN.h"
#include "story/TimelineEventDETACH.h"
#include "story/TimelineEventSPAWN.h"
#include "story/TimelineEventTELEPORT.h"
#include "story/TimelineKeywordTable.h"

namespace Root {

namespace {

// Used for log text: "cat" and "dog" give "cat dog", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ' ';
        out += item;
    }
    return out;
}

// Empty text counts as blank too, since the search then also finds nothing.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Null covers three cases alike: no launcher, an empty name, or no active target of that name.
// Callers then read the place in another way.
ROOT_PathTarget* ActivePathTarget(const std::string& name) {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    return launcher && !name.empty() ? launcher->FindActivePathTarget(name) : nullptr;
}

// Builds the event for ACT, DIALOGUE, ACT_R and DESPAWN, telling the first three apart by the
// row's keyword. The problems it logs do not stop it: an event comes out in every case, if need be
// with an empty actor name or no places. The row's arguments are used up.
TimelineEvent* BuildActFamily(ROOT_Timeline& timeline, TimelineSheetRow& row, bool despawn) {
    const std::string keyword = row.ev;
    std::vector<std::string> emotes;
    std::string globalMovementAnimation;
    for (const std::string& item : row.args) {
        // An argument such as "~run" sets the movement animation for the whole event, and the last
        // one wins; the others are emotes in their order.
        if (item.starts_with('~')) globalMovementAnimation = item.substr(1);
        else emotes.push_back(item);
    }
    while (!row.args.empty()) row.args.pop_front();
    if (row.actors.size() != 1)
        ROOT_DebugManager::LogTimelineError(keyword + " supports exactly one actor", Joined(row.actors));
    // With several actors the first is used; with none the name is empty.
    const std::string actorName = row.actors.empty() ? std::string() : row.actors.front();
    const std::string text = row.text;
    if (keyword == "DIALOGUE" && Blank(text)) ROOT_DebugManager::LogTimelineError("DIALOGUE event has to have text.", "");
    if (keyword == "ACT" && !Blank(text))
        ROOT_DebugManager::LogTimelineWarning("ACT with text is obsolete. Use DIALOGUE instead.", "");
    // Declared outside the loop on purpose, because it carries over from place to place.
    // "gate@run" followed by "well" runs to both; a later "@walk" switches back.
    std::string movementAnimation = "walk";
    if (keyword == "ACT_R") {
        ROOT_DebugManager::LogTimelineWarning("ACT_R is obsolete. Use ACT instead.", "");
        movementAnimation = "run";
    }
    std::vector<TimelineEventACT::ActTarget> places;
    std::vector<std::string> movementAnimations;
    for (const std::string& item : row.places) {
        const size_t at = item.find('@');
        // Without an "@" the position is npos, and substr then returns the whole item.
        const std::string place = item.substr(0, at);
        if (at != std::string::npos) {
            movementAnimation = item.substr(at + 1);
            ROOT_DebugManager::LogTimelineWarning("You are using an obsolete way for setting movement animation: ",
                                                  "@" + movementAnimation);
        }
        TimelineEventACT::ActTarget target;
        // A named path target is tried before coordinates, so a target whose name reads like a
        // location wins.
        if (ROOT_PathTarget* pathTarget = ActivePathTarget(place)) {
            target.pathTarget.Reset(pathTarget);
        } else if (!TimelineSheet::TryParseLocation(place, target.position)) {
            // A place nobody knows is left out of the walk rather than walked to at random.
            if (!place.empty()) ROOT_DebugManager::LogTimelineError("ACT bad unknown place", place);
            // Skips both lists below, so they stay the same length and the animation at an index
            // belongs to the place at that index. An "@" animation on the skipped place still
            // holds for those after it.
            continue;
        }
        places.push_back(target);
        movementAnimations.push_back(movementAnimation);
    }
    // Either kind converts to TimelineEventACT, so the single Init call below serves both.
    TimelineEventACT* event = despawn ? timeline.GetGameObject().AddComponent<TimelineEventDESPAWN>()
                                      : timeline.GetGameObject().AddComponent<TimelineEventACT>();
    event->Init(actorName, std::move(places), text, std::move(emotes), row.duration, std::move(movementAnimations),
                globalMovementAnimation, row.textModifier);
    return event;
}

TimelineEvent* BuildAct(ROOT_Timeline& timeline, TimelineSheetRow& row, int) { return BuildActFamily(timeline, row, false); }
TimelineEvent* BuildDespawn(ROOT_Timeline& timeline, TimelineSheetRow& row, int) { return BuildActFamily(timeline, row, true); }

// Every actor of the row joins one event: the timeline keeps one event per row.
TimelineEvent* BuildSpawn(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    // A row without actors yields no event at all, unlike the ACT family.
    if (row.actors.empty()) return nullptr;
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventSPAWN>();
    std::string place;
    for (size_t i = 0; i < row.actors.size(); ++i) {
        // The place carries over when the row has fewer places than actors, while animations do
        // not. With actors "cat" and "dog", place "gate" and argument "sit", both appear at the
        // gate, and "dog" gets an empty animation.
        if (i < row.places.size()) place = row.places[i];
        std::string animation;
        if (!row.args.empty()) {
            animation = row.args.front();
            row.args.pop_front();
        }
        engine::Vec3 position;
        // Coordinates are tried first here, and a name is looked up only when they do not parse.
        if (TimelineSheet::TryParseLocation(place, position)) {
            event->Init(row.actors[i], position.x, position.y, position.z, animation);
        } else if (ROOT_PathTarget* target = FUNCTIONS::FindOfName<ROOT_PathTarget>(place)) {
            event->Init(row.actors[i], target, animation);
        } else {
            // A place that is neither is logged and the actor is put at the origin, so it still
            // joins the event.
            ROOT_DebugManager::LogTimelineError("SPAWN set valid place", place, event);
            event->Init(row.actors[i], 0, 0, 0, animation);
        }
    }
    return event;
}

// Uses the first actor and the first place, either of them empty when the row has none.
TimelineEvent* BuildTeleport(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    const std::string actor = row.actors.empty() ? std::string() : row.actors.front();
    const std::string place = row.places.empty() ? std::string() : row.places.front();
    std::string animation;
    while (!row.args.empty()) {
        // Each argument overwrites the one before, so "idle" and "sit" end as "sit".
        animation = row.args.front();
        row.args.pop_front();
    }
    // Null is a normal result: the position then comes from TeleportPosition, and the event is
    // given both the position and the null target.
    ROOT_PathTarget* pathTarget = ActivePathTarget(place);
    const engine::Vec3 position = pathTarget ? ActorPlaces::NodePosition(*pathTarget)
                                             : ActorPlaces::TeleportPosition(timeline, place);
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventTELEPORT>();
    event->Init(actor, position.x, position.y, position.z, animation, pathTarget);
    return event;
}

// Serves ATTACH and DETACH, whose events take the same Init: the row's first actor and all of its
// arguments, in order.
template <class Event>
TimelineEvent* BuildAttachment(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    std::vector<std::string> slaves;
    while (!row.args.empty()) {
        slaves.push_back(row.args.front());
        row.args.pop_front();
    }
    auto* event = timeline.GetGameObject().AddComponent<Event>();
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), std::move(slaves));
    return event;
}

}  // namespace

// ACT, DIALOGUE and ACT_R share one builder, which reads the keyword from the row again. A new
// keyword for that builder therefore needs its own case in BuildActFamily if it should differ from
// plain ACT.
void AddActorKeywords(TimelineKeywordTable& table) {
    table.emplace("ACT", BuildAct);
    table.emplace("DIALOGUE", BuildAct);
    table.emplace("ACT_R", BuildAct);
    table.emplace("DESPAWN", BuildDespawn);
    table.emplace("SPAWN", BuildSpawn);
    table.emplace("TELEPORT", BuildTeleport);
    table.emplace("ATTACH", BuildAttachment<TimelineEventATTACH>);
    table.emplace("DETACH", BuildAttachment<TimelineEventDETACH>);
}

}  // namespace Root
