// Sheet exports: every table the game builds from one ({"values": [[columns], [cells]...]}).
#include "GameReports.h"
#include "content/BalanceSheet.h"
#include "content/ChanceSheet.h"
#include "content/DictionarySheet.h"
#include "content/LevelModifiersSheet.h"
#include "content/LocationsSheet.h"
#include "content/MasterValuesSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelSettings.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"

using namespace Root;

namespace {

// Level tables pick the column of one level; the sample sheets have "#1_1".
const std::string kLevel = "1_1";

}  // namespace

// The answers are thrown away, so an input fails here only by crashing or by tripping a sanitizer.
// The result is 0 in every case, which is what the corpus replay expects.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameInput();
    const std::string_view text = fuzz::Text(data, size);
    (void)SheetReader::IsSheetExport(text);

    // Each table reads the same text and takes the columns it knows, then answers a lookup
    // of every row it kept.
    MasterValuesSheet masterValues(text, "Fuzz/MasterValues");
    // The ids come from the rows just kept, so each lookup asks for a key that exists; made-up ids
    // would mostly test the not-found path.
    for (const auto& [id, value] : masterValues.rows) {
        float number = 0;
        (void)masterValues.TryGetValue(id, number, 0);
    }
    BalanceSheet balance(text, "Fuzz/Balance");
    ChanceSheet chance(text, kLevel, "Fuzz/Chance");
    for (const auto& [group, expr] : chance.macros) {
        (void)chance.GetRandom(group);
        (void)chance.GetAll(group);
    }
    // The time-management level tables derive from it and read further columns.
    TimeManagement::TM_OrdersSheet orders(text, kLevel, "Fuzz/Orders");
    for (const auto& [item, points] : orders.pointsForObject) (void)orders.GetPointsForItem(item);
    TimeManagement::TM_CustomerSheet customers(text, kLevel, "Fuzz/Customers");
    // One map supplies the customers for both lookups, so the thinking time is also asked for a
    // customer that may have only a drop speed.
    for (const auto& [customer, speed] : customers.customerGroupSatisfactionDropSpeed) {
        float value = 0;
        (void)customers.TryGetSatisfactionDropSpeed(customer, value);
        (void)customers.TryGetThinkingTime(customer, value);
    }
    // This table and the next three are only built: constructing them from the text is the whole
    // exercise.
    TimeManagement::TM_OrderTargetsSheet targets(text, kLevel, "Fuzz/OrderTargets");
    TimeManagement::TM_CritterSheet critters(text, kLevel, "Fuzz/Critters");
    LevelModifiersSheet modifiers(text, kLevel, "Fuzz/LevelModifiers");
    ROOT_LevelSettings settings(text, kLevel, "Fuzz/LevelSettings");
    // The same text is read twice, with the last argument false and then true, so both ways of
    // building the table meet each input.
    for (const bool withType : {false, true}) {
        LocationsSheet locations(text, "Fuzz/Locations", withType);
        for (const auto& [location, row] : locations.rows) {
            (void)locations.GetGameplaySheet(location);
            (void)locations.GetStorySheet(location);
            (void)locations.FindSceneForContent(location);
        }
    }
    NavbarSheet navbar(text, "Fuzz/Navbars");
    ROOT_ResourcesSheet resources(text, "Fuzz/Resources");
    ROOT_LevelsSheet levels(text, "Fuzz/Levels");
    ROOT_StoryLevelsSheet story(text, "Fuzz/StoryLevels");
    int next = 0;
    // The callback ignores the name it is given and counts 1, 2, 3 over its calls, so no two calls
    // get the same number.
    story.LoadLevelNumbers([&next](const std::string&) { return ++next; });
    for (const auto& [level, row] : story.rows)
        for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
            (void)story.GetPremiumCurrencyForDifficulty(level, d);
    TimelineSheet script(text, "Fuzz/Timeline");
    // The rows are walked in the clone, so the parsing calls below run on copied data and not on
    // what the constructor left in script.
    const auto copy = script.Clone();
    for (const auto& row : copy->data) {
        engine::Vec3 at;
        for (const std::string& place : row.places) (void)TimelineSheet::TryParseLocation(place, at);
        // Declared outside the condition loop: a row's second condition is parsed into whatever
        // type and values the first one left behind, so the parser also meets outputs that are
        // already filled.
        std::string type;
        std::vector<std::string> values;
        for (const std::string& condition : row.conditions) (void)TimelineSheet::TryParseCondition(condition, type, values);
        (void)row.EventName();
    }
    return 0;
}
