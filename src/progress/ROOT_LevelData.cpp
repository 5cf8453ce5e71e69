/*
 * Turns a level's record into JSON and back. Both methods spell out the same keys, so a key
 * renamed in only one of them loses that value on the next load.
 */
#include "progress/ROOT_LevelData.h"

namespace Root {

SaveJson ROOT_LevelData::ToSaveJson() const {
    SaveJson o = SaveJson::object();
    o["bestScore"] = bestScore;
    // Saved as an array in star order: {2, 0, -1} means star 1 reached at difficulty 2, star 2 at
    // difficulty 0 and star 3 never.
    o["stars"] = stars;
    o["diamond"] = diamond;
    o["completed"] = completed;
    o["unlocked"] = unlocked;
    o["finishedByDebug"] = finishedByDebug;
    o["unlockAnimationPlayed"] = unlockAnimationPlayed;
    o["introWatched"] = introWatched;
    o["outroWatched"] = outroWatched;
    o["levelType"] = levelType;
    // Stored as text, in the form that ParseSaveDateTime has to understand in ReadSave.
    o["lastPlayedDate"] = FormatSaveDateTime(lastPlayedDate);
    o["todaysPlaysCount"] = todaysPlaysCount;
    o["isLevelUnlockedByKey"] = isLevelUnlockedByKey;
    o["gatheredRewards"] = gatheredRewards;
    return o;
}

void ROOT_LevelData::ReadSave(const SaveJson& j, SaveReadReport& report) {
    static constexpr std::string_view owner = "ROOT_LevelData";
    ReadSaveMember(j, "bestScore", bestScore, report, owner);
    ReadSaveMember(j, "stars", stars, report, owner);
    ReadSaveMember(j, "diamond", diamond, report, owner);
    ReadSaveMember(j, "completed", completed, report, owner);
    ReadSaveMember(j, "unlocked", unlocked, report, owner);
    ReadSaveMember(j, "finishedByDebug", finishedByDebug, report, owner);
    ReadSaveMember(j, "unlockAnimationPlayed", unlockAnimationPlayed, report, owner);
    ReadSaveMember(j, "introWatched", introWatched, report, owner);
    ReadSaveMember(j, "outroWatched", outroWatched, report, owner);
    ReadSaveMember(j, "levelType", levelType, report, owner);
    std::string date;
    // Without the key the date keeps the value it had, which in a new record is MinSaveDateTime().
    if (j.contains("lastPlayedDate")) {
        ReadSaveMember(j, "lastPlayedDate", date, report, owner);
        // The date is replaced only when the text parses. Other text leaves it unchanged and is
        // reported, except an empty one, which passes silently.
        if (auto parsed = ParseSaveDateTime(date))
            lastPlayedDate = *parsed;
        else if (!date.empty())
            report.Add("ROOT_LevelData.lastPlayedDate is not a date: " + date);
    }
    ReadSaveMember(j, "todaysPlaysCount", todaysPlaysCount, report, owner);
    ReadSaveMember(j, "isLevelUnlockedByKey", isLevelUnlockedByKey, report, owner);
    ReadSaveMember(j, "gatheredRewards", gatheredRewards, report, owner);
}

}  // namespace Root
