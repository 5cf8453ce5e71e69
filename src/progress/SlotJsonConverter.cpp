/*
 * Turns a slot into JSON text and back. Serialize builds one object, with each level as a nested
 * pair of its base data and its optional mechanic record. Deserialize refuses a text it cannot use
 * as a whole, then reads member by member into a new slot, so damage in one place costs that place
 * alone and is noted in the report. The member names are written out in both methods and must
 * agree: renaming one on one side makes existing saves lose that value.
 */
#include "progress/SlotJsonConverter.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_Slot.h"

namespace Root {

namespace {

// Names the record's class so that reading can create the same one: a class Foo is written as
// "Foo, StoryGame". No record becomes a JSON null, which MechanicRecordFromJson turns back into no
// record.
SaveJson MechanicRecordToJson(const Mechanics::MechanicLevelData* record) {
    if (!record) return nullptr;
    SaveJson o = SaveJson::object();
    o["$type"] = std::string(record->ClassName()) + ", " + SlotJsonConverter::ModuleName;
    record->WriteMembers(o);
    return o;
}

// Strips spaces and tabs from both ends; a text of nothing else gives an empty string.
std::string Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    const size_t last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Only the registry's record classes are made; any other "$type" reads as no record.
std::shared_ptr<Mechanics::MechanicLevelData> MechanicRecordFromJson(const SaveJson& j, const std::string& levelId,
                                                                     SaveReadReport& report) {
    // Null is the normal form of a level without a mechanic record, so it is not reported.
    if (j.is_null()) return nullptr;
    std::string typeText;
    if (j.is_object()) {
        auto it = j.find("$type");
        if (it != j.end() && it->is_string()) typeText = it->get<std::string>();
    }
    // Takes the part before the comma. Without a comma find gives npos and substr keeps the whole
    // text, so "Foo, StoryGame" and "Foo" both give Foo. A missing "$type", or one that is not a
    // string, leaves the name empty.
    const std::string className = Trim(std::string_view(typeText).substr(0, typeText.find(',')));
    std::shared_ptr<Mechanics::MechanicLevelData> record =
        Mechanics::MechanicsConnector::CreateMechanicLevelDataOfClass(className);
    if (!record) {
        const std::string problem = "Level " + levelId + " has a mechanic record of unknown type \"" + typeText +
                                    "\"; it is read as no record.";
        ROOT_DebugManager::PromptWarning(problem);
        report.Add(problem);
        return nullptr;
    }
    record->ReadMembers(j, report);
    return record;
}

// Returns an object in every case, default data when the pair cannot be read, so one damaged level
// does not cost the slot its other levels and the map gets no null entry.
std::shared_ptr<LevelData> LevelDataFromJson(const SaveJson& j, const std::string& levelId, SaveReadReport& report) {
    const SaveJson* pair = nullptr;
    if (j.is_object()) {
        auto it = j.find("_levelData");
        if (it != j.end() && it->is_object()) pair = &*it;
    }
    if (!pair) {
        report.Add("Level " + levelId + " has no readable _levelData: " + engine::JsonFile::Preview(j));
        return std::make_shared<LevelData>();
    }
    auto root = std::make_shared<ROOT_LevelData>();
    // The records' own reports name members only; the level says where in the slot they are.
    SaveReadReport levelReport;
    auto item1 = pair->find("Item1");
    // A damaged Item1 leaves the base data at its defaults, and Item2 is still read.
    if (item1 != pair->end() && item1->is_object())
        root->ReadSave(*item1, levelReport);
    else
        report.Add("Level " + levelId + " has no readable Item1.");
    std::shared_ptr<Mechanics::MechanicLevelData> mechanic;
    auto item2 = pair->find("Item2");
    // A level without Item2 simply has no mechanic record; this is not reported.
    if (item2 != pair->end()) mechanic = MechanicRecordFromJson(*item2, levelId, levelReport);
    // Moves the collected problems to the caller's report and says which level they belong to. The
    // rfind from position 0 tests for a prefix: the unknown-type message already starts with
    // "Level " and stays as it is, while "Bad value" in level 7 becomes "Level 7: Bad value".
    for (const std::string& problem : levelReport.problems)
        report.Add(problem.rfind("Level ", 0) == 0 ? problem : "Level " + levelId + ": " + problem);
    return std::make_shared<LevelData>(std::move(root), std::move(mechanic));
}

}  // namespace

void SlotJsonConverter::AnnounceFirstUse() {
    // A local static is initialised once, even when threads race, so the two lines are logged on
    // the first Serialize or Deserialize of the run and not again.
    static const bool announced = [] {
        engine::Log::Info("static SlotJsonConverter start");
        engine::Log::Info("static SlotJsonConverter end");
        return true;
    }();
    (void)announced;
}

std::string SlotJsonConverter::Serialize(const ROOT_Slot& slot) {
    AnnounceFirstUse();
    SaveJson levels = SaveJson::object();
    // The entries are dereferenced without a check, so the map must hold no null pointer.
    for (auto& [id, entry] : slot.levelsDatas) {
        SaveJson pair = SaveJson::object();
        pair["Item1"] = entry->RootData().ToSaveJson();
        pair["Item2"] = MechanicRecordToJson(entry->MechanicData());
        SaveJson wrapped = SaveJson::object();
        // The pair sits one step deeper than the id, as {"7": {"_levelData": {"Item1": ...,
        // "Item2": ...}}}. LevelDataFromJson expects exactly this nesting.
        wrapped["_levelData"] = std::move(pair);
        levels[id] = std::move(wrapped);
    }

    SaveJson o = SaveJson::object();
    o["saveVersion"] = slot.saveVersion;
    o["playerName"] = slot.playerName;
    o["achievements"] = ToSaveJson(slot.achievements);
    o["achievementsStageRewardsTaken"] = ToSaveJson(slot.achievementsStageRewardsTaken);
    o["seenAchievements"] = ToSaveJson(slot.seenAchievements);
    o["unlockedAchievements"] = ToSaveJson(slot.unlockedAchievements);
    o["resources"] = slot.resources.ToSaveJson();
    o["levelsDatas"] = std::move(levels);
    o["lastPlayedLevel"] = ToSaveJson(slot.lastPlayedLevel);
    o["showHints"] = slot.showHints;
    o["playMusic"] = slot.playMusic;
    o["playSound"] = slot.playSound;
    o["showEventTutorials"] = slot.showEventTutorials;
    o["seenItems"] = ToSaveJson(slot.seenItems);
    o["seenUITutorials"] = slot.seenUITutorials;
    o["showTutorial"] = slot.showTutorial;
    o["discoveredLocations"] = ToSaveJson(slot.discoveredLocations);
    o["premiumCurrency"] = slot.premiumCurrency;
    o["purchasedCollectibles"] = ToSaveJson(slot.purchasedCollectibles);
    o["isIntroWatched"] = slot.isIntroWatched;
    o["isOutroWatched"] = slot.isOutroWatched;
    o["soundVolume"] = slot.soundVolume;
    o["musicVolume"] = slot.musicVolume;
    o["completedLevelObjectives"] = slot.completedLevelObjectives;
    o["academyDevelopmentLevel"] = slot.academyDevelopmentLevel;
    o["avatarId"] = slot.avatarId;
    // This key starts with a capital, unlike its neighbours, and Deserialize looks for it in the
    // same spelling.
    o["Difficulty"] = slot.difficulty;
    // Names typed by players may hold broken UTF-8; write a replacement character, never throw.
    return o.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

// For callers that do not need the problems: the report is filled and dropped.
std::shared_ptr<ROOT_Slot> SlotJsonConverter::Deserialize(std::string_view text) {
    SaveReadReport report;
    return Deserialize(text, report);
}

std::shared_ptr<ROOT_Slot> SlotJsonConverter::Deserialize(std::string_view text, SaveReadReport& report) {
    AnnounceFirstUse();
    // An empty text gives null without a report entry, unlike the other refusals below, so a
    // caller can tell an empty slot from a damaged one.
    if (text.empty()) return nullptr;
    // Checked before parsing, so an oversized text costs no parsing work. A text of exactly
    // 2097152 bytes still passes.
    if (text.size() > MaxTextBytes) {
        report.Add("The slot text is " + std::to_string(text.size()) + " bytes long, more than a slot can be.");
        return nullptr;
    }
    engine::JsonProblem problem;
    std::optional<SaveJson> parsed = engine::JsonFile::Parse<SaveJson>(text, "The slot text", problem);
    if (!parsed) {
        report.Add(problem.Message() + ".");
        return nullptr;
    }
    const SaveJson& j = *parsed;
    if (!j.is_object()) {
        report.Add("The slot text is not a JSON object.");
        return nullptr;
    }

    // From here on a slot is always returned; what goes wrong below only adds to the report.
    auto slot = std::make_shared<ROOT_Slot>();
    static constexpr std::string_view owner = "ROOT_Slot";
    ReadSaveMember(j, "saveVersion", slot->saveVersion, report, owner);
    ReadSaveMember(j, "playerName", slot->playerName, report, owner);
    ReadSaveMember(j, "achievements", slot->achievements, report, owner);
    ReadSaveMember(j, "achievementsStageRewardsTaken", slot->achievementsStageRewardsTaken, report, owner);
    ReadSaveMember(j, "seenAchievements", slot->seenAchievements, report, owner);
    ReadSaveMember(j, "unlockedAchievements", slot->unlockedAchievements, report, owner);
    if (auto it = j.find("resources"); it != j.end()) {
        // Read into a new object and then moved in whole, so the saved resources do not mix with
        // any the new slot started with. Without the key the slot keeps its own.
        ROOT_Resources resources;
        resources.ReadSave(*it, report);
        slot->resources = std::move(resources);
    }
    if (auto it = j.find("levelsDatas"); it != j.end()) {
        if (it->is_object()) {
            // Replaces the whole map, so levels a new slot may start with do not remain beside the
            // saved ones. When levelsDatas is missing or not an object, the slot's own map stays.
            ROOT_Slot::LevelsMap levels;
            for (auto& [id, value] : it->items()) levels[id] = LevelDataFromJson(value, id, report);
            slot->levelsDatas = std::move(levels);
        } else {
            report.Add("ROOT_Slot.levelsDatas is not an object.");
        }
    }
    ReadSaveMember(j, "lastPlayedLevel", slot->lastPlayedLevel, report, owner);
    ReadSaveMember(j, "showHints", slot->showHints, report, owner);
    ReadSaveMember(j, "playMusic", slot->playMusic, report, owner);
    ReadSaveMember(j, "playSound", slot->playSound, report, owner);
    ReadSaveMember(j, "showEventTutorials", slot->showEventTutorials, report, owner);
    ReadSaveMember(j, "seenItems", slot->seenItems, report, owner);
    ReadSaveMember(j, "seenUITutorials", slot->seenUITutorials, report, owner);
    ReadSaveMember(j, "showTutorial", slot->showTutorial, report, owner);
    ReadSaveMember(j, "discoveredLocations", slot->discoveredLocations, report, owner);
    ReadSaveMember(j, "premiumCurrency", slot->premiumCurrency, report, owner);
    ReadSaveMember(j, "purchasedCollectibles", slot->purchasedCollectibles, report, owner);
    ReadSaveMember(j, "isIntroWatched", slot->isIntroWatched, report, owner);
    ReadSaveMember(j, "isOutroWatched", slot->isOutroWatched, report, owner);
    ReadSaveMember(j, "soundVolume", slot->soundVolume, report, owner);
    ReadSaveMember(j, "musicVolume", slot->musicVolume, report, owner);
    ReadSaveMember(j, "completedLevelObjectives", slot->completedLevelObjectives, report, owner);
    ReadSaveMember(j, "academyDevelopmentLevel", slot->academyDevelopmentLevel, report, owner);
    ReadSaveMember(j, "avatarId", slot->avatarId, report, owner);
    // Read into a local first, so a number out of range never reaches the slot. It starts as the
    // slot's default, which therefore remains when the key is absent.
    int difficulty = slot->difficulty;
    ReadSaveMember(j, "Difficulty", difficulty, report, owner);
    // A difficulty outside the enumeration would index past a level's star entries.
    if (difficulty >= static_cast<int>(Difficulty::Easy) && difficulty <= static_cast<int>(Difficulty::Hard))
        slot->difficulty = difficulty;
    else
        report.Add("ROOT_Slot.Difficulty is out of range: " + std::to_string(difficulty));
    return slot;
}

}  // namespace Root
