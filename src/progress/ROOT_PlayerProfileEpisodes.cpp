// The story's episodes, chapters and locations as the selected slot has opened them.
#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace Root {

namespace {

// Null when no story list is set, so callers test the result before they use it.
const ROOT_StoryLevelList* Story() { return ROOT_ProgressServices::Get().storyLevels.get(); }

const ROOT_StoryLevelList::Episode* FindEpisode(const std::string& id) {
    const ROOT_StoryLevelList* story = Story();
    return story ? story->FindEpisode(id) : nullptr;
}

// The episode's levels, or none after the warning both unlocking questions give.
const std::vector<std::string>* LevelsOrWarn(const std::string& episodeId) {
    // An unknown episode and one without levels are treated alike. A non-null result therefore
    // holds at least one level, and IsEpisodeCompleted relies on that when it calls front(). The
    // pointer leads into the story list itself, not to a copy.
    const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId);
    if (!episode || episode->levels.empty()) {
        ROOT_DebugManager::LogWarning("There is no levels in episode " + episodeId);
        return nullptr;
    }
    return &episode->levels;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool ROOT_PlayerProfile::DoesEpisodeContainsLevel(const std::string& episodeId, const std::string& levelId) const {
    const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId);
    return episode && Contains(episode->levels, levelId);
}

// An empty string answers both for an unknown episode and for one without levels.
std::string ROOT_PlayerProfile::GetLastEpisodeLevel(const std::string& episodeId) const {
    const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId);
    return episode && !episode->levels.empty() ? episode->levels.back() : "";
}

// Chapter ids are parsed by the same rule as episode ids: "chapter_3" gives 3, and an id without a
// number gives 0.
int ROOT_PlayerProfile::GetChapterNumberFromName(const std::string& chapterId) { return GetEpisodeNumberFromName(chapterId); }

// Reading can also write: an empty id, or one the story list no longer knows, is replaced in the
// member by the first chapter. With no list, or a list without chapters, the stored value comes
// back unchanged.
const std::string& ROOT_PlayerProfile::CurrentChapter() {
    const ROOT_StoryLevelList* story = Story();
    if (story && !story->Chapters().empty() && (currentChapter.empty() || !story->FindChapter(currentChapter)))
        currentChapter = story->Chapters().front().id;
    return currentChapter;
}

void ROOT_PlayerProfile::CurrentChapter(const std::string& value) { currentChapter = value; }

// One open level is enough. The level must have a record in the selected slot and either be
// unlocked or be the first level of the whole story, so the opening episode counts as open even
// before that level's unlocked flag is set.
bool ROOT_PlayerProfile::IsEpisodeUnlocked(const std::string& episodeId) const {
    const std::vector<std::string>* levels = LevelsOrWarn(episodeId);
    if (!levels) return false;
    const ROOT_Slot* slot = SelectedSlot();
    if (!slot) return false;
    // An empty optional equals no id, so without a story list the first-level exception below
    // simply never applies.
    const std::optional<std::string> first = GetLevelByNumber(1);
    return std::any_of(levels->begin(), levels->end(), [&](const std::string& id) {
        return slot->levelsDatas.contains(id) && (IsLevelUnlocked(id, slot) || id == first);
    });
}

// Despite the name, this asks whether every level is completed, not merely unlocked. The early
// return matters because all_of over an empty list would answer true.
bool ROOT_PlayerProfile::IsEpisodeFullyUnlocked(const std::string& episodeId) const {
    const std::vector<std::string>* levels = LevelsOrWarn(episodeId);
    if (!levels) return false;
    return std::all_of(levels->begin(), levels->end(), [this](const std::string& id) { return IsLevelCompleted(id); });
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodesOnLocation(const std::string& location) const {
    return GetEpisodesOnLocations({location});
}

// Keeps the order of the story list. GetLastUnlockedEpisodeOnLocations searches this result from
// the back and GetEarliestUnfinishedEpisodeOnLocations from the front, so both depend on that
// order.
std::vector<std::string> ROOT_PlayerProfile::GetEpisodesOnLocations(const std::vector<std::string>& locations) const {
    std::vector<std::string> out;
    if (const ROOT_StoryLevelList* story = Story())
        for (const auto& episode : story->Episodes())
            if (DoesEpisodeContainsAnyLocation(episode.id, locations)) out.push_back(episode.id);
    return out;
}

bool ROOT_PlayerProfile::DoesEpisodeContainsLocation(const std::string& episodeId, const std::string& location) const {
    return DoesEpisodeContainsAnyLocation(episodeId, {location});
}

// One shared location is enough for a match; an empty list of locations matches nothing.
bool ROOT_PlayerProfile::DoesEpisodeContainsAnyLocation(const std::string& episodeId,
                                                        const std::vector<std::string>& locations) const {
    const std::vector<std::string> used = GetEpisodeLocations(episodeId);
    return std::any_of(locations.begin(), locations.end(), [&used](const std::string& l) { return Contains(used, l); });
}

std::string ROOT_PlayerProfile::GetLastUnlockedEpisodeOnLocation(const std::string& location) const {
    return GetLastUnlockedEpisodeOnLocations({location});
}

// Searches backwards, so the first open episode met is the one furthest along in the story. Gives
// an empty string when none is open.
std::string ROOT_PlayerProfile::GetLastUnlockedEpisodeOnLocations(const std::vector<std::string>& locations) const {
    const std::vector<std::string> episodes = GetEpisodesOnLocations(locations);
    for (auto it = episodes.rbegin(); it != episodes.rend(); ++it)
        if (IsEpisodeUnlocked(*it)) return *it;
    return "";
}

// Goes through the slot's records rather than the story list, so a level without a record is left
// out and the ids come in the map's own order.
std::vector<std::string> ROOT_PlayerProfile::GetLevelsOnLocation(const std::string& location) const {
    std::vector<std::string> out;
    if (const ROOT_Slot* slot = SelectedSlot())
        for (const auto& [id, data] : slot->levelsDatas)
            if (GetLocationNameFromLevelName(id) == location) out.push_back(id);
    return out;
}

std::optional<std::string> ROOT_PlayerProfile::GetLastLevelUnlockedOnLocation(const std::string& location) const {
    const std::vector<std::string> levels = GetLevelsOnLocation(location);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (IsLevelUnlocked(*it)) return *it;
    return std::nullopt;
}

// Lists each location once, in order of first use: levels set in A, B and A again give A, B.
// Levels whose location is unknown add nothing.
std::vector<std::string> ROOT_PlayerProfile::GetEpisodeLocations(const std::string& episodeId) const {
    std::vector<std::string> out;
    if (const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId))
        for (const std::string& id : episode->levels) {
            const std::string location = GetLocationNameFromLevelName(id);
            if (!location.empty() && !Contains(out, location)) out.push_back(location);
        }
    return out;
}

// Only the first level decides, even when later levels of the episode play elsewhere;
// GetEpisodeLocations gives them all.
std::string ROOT_PlayerProfile::GetLocationNameByEpisodeID(const std::string& episodeId) const {
    const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId);
    return episode && !episode->levels.empty() ? GetLocationNameFromLevelName(episode->levels.front()) : "";
}

std::optional<std::string> ROOT_PlayerProfile::LastUnlockedLevel() const {
    std::optional<std::string> last;
    if (const ROOT_StoryLevelList* story = Story())
        for (const auto& episode : story->Episodes())
            for (const std::string& id : episode.levels) {
                // The first locked level ends the search across all episodes, so a level opened
                // beyond a gap does not count: with 1, 2 and 4 open and 3 locked the answer is 2.
                // If the very first level is locked, the result is empty.
                if (!IsLevelUnlocked(id)) return last;
                last = id;
            }
    return last;
}

// Each non-empty level id adds one to the maximum, whether or not it has a record. A crown is
// earned once the record's diamond is zero or more. Three levels with diamond 0, diamond -1 and no
// record add 3 to the maximum and 1 to earned.
ROOT_PlayerProfile::Crowns ROOT_PlayerProfile::GetCrownsCountForEpisode(const std::string& episodeId) const {
    Crowns crowns;
    const ROOT_StoryLevelList::Episode* episode = FindEpisode(episodeId);
    if (!episode) return crowns;
    for (const std::string& id : episode->levels) {
        if (id.empty()) continue;
        ++crowns.maximum;
        if (const ROOT_LevelData* record = GetLevelData(id); record && record->diamond >= 0) ++crowns.earned;
    }
    return crowns;
}

// Completion here means a crown on every level, whereas IsEpisodeFullyUnlocked looks at the
// completed flags.
bool ROOT_PlayerProfile::IsEpisodeCompleted(const std::string& episodeId) const {
    const std::vector<std::string>* levels = LevelsOrWarn(episodeId);
    if (!levels || !IsLevelUnlocked(levels->front())) return false;
    const Crowns crowns = GetCrownsCountForEpisode(episodeId);
    // Without the first test, an episode whose level ids are all empty would count as completed,
    // since 0 equals 0.
    return crowns.maximum > 0 && crowns.earned == crowns.maximum;
}

std::string ROOT_PlayerProfile::GetEarliestUnfinishedEpisodeOnLocation(const std::string& location) const {
    return GetEarliestUnfinishedEpisodeOnLocations({location});
}

// Tries three answers in turn: the episode of the current level, then the first episode that is
// open but lacks crowns, then the last open one. The result is empty when no episode on these
// locations is open.
std::string ROOT_PlayerProfile::GetEarliestUnfinishedEpisodeOnLocations(const std::vector<std::string>& locations) const {
    const std::vector<std::string> episodes = GetEpisodesOnLocations(locations);
    const std::string current = GetEpisodeIdFromLevelName(currentLevel);
    // The current level's episode wins if it lies on one of the locations, without asking whether
    // it is already completed.
    if (!current.empty() && Contains(episodes, current)) return current;
    for (const std::string& episode : episodes)
        if (IsEpisodeUnlocked(episode) && !IsEpisodeCompleted(episode)) return episode;
    return GetLastUnlockedEpisodeOnLocations(locations);
}

// Not const, because CurrentChapter() and CurrentEpisode() may fill in their defaults while being
// read. The answer is yes when the current episode belongs to the current chapter and all its
// levels are completed.
bool ROOT_PlayerProfile::NextEpisodeAvaliable() {
    const ROOT_StoryLevelList* story = Story();
    const ROOT_StoryLevelList::Chapter* chapter = story ? story->FindChapter(CurrentChapter()) : nullptr;
    const std::string& episode = CurrentEpisode();
    return chapter && Contains(chapter->episodes, episode) && IsEpisodeFullyUnlocked(episode);
}

// An unknown chapter is logged before the answer is false, while an episode that is merely absent
// from a known chapter gives false silently.
bool ROOT_PlayerProfile::ChapterContainsEpisode(const std::string& chapterId, const std::string& episodeId) const {
    const ROOT_StoryLevelList* story = Story();
    const ROOT_StoryLevelList::Chapter* chapter = story ? story->FindChapter(chapterId) : nullptr;
    if (!chapter) {
        ROOT_DebugManager::LogWarning("There is no chapter " + chapterId);
        return false;
    }
    return Contains(chapter->episodes, episodeId);
}

std::string ROOT_PlayerProfile::GetOffsetEpisode(const std::string& episodeId, int offset) const {
    const ROOT_StoryLevelList* story = Story();
    if (!story) return "";
    const auto& episodes = story->Episodes();
    const auto it = std::find_if(episodes.begin(), episodes.end(), [&](const auto& e) { return e.id == episodeId; });
    if (it == episodes.end()) return "";
    // Signed arithmetic keeps a step before the first episode negative, so the range test can
    // catch it before the cast to size_t. With five episodes, index 4 plus 1 gives 5 and index 0
    // minus 1 gives -1; both return an empty string.
    const long target = static_cast<long>(it - episodes.begin()) + offset;
    if (target < 0 || target >= static_cast<long>(episodes.size())) return "";
    return episodes[static_cast<size_t>(target)].id;
}

// Derived from the current level's episode, not from the stored currentChapter. The first chapter
// stands in when that episode is unknown or names no chapter.
std::string ROOT_PlayerProfile::GetLastUnlockedChapter() const {
    const ROOT_StoryLevelList* story = Story();
    if (!story) return "";
    const ROOT_StoryLevelList::Episode* episode = story->FindEpisode(GetEpisodeIdFromLevelName(currentLevel));
    if (episode && !episode->chapter.empty()) return episode->chapter;
    return story->Chapters().empty() ? "" : story->Chapters().front().id;
}

}  // namespace Root
