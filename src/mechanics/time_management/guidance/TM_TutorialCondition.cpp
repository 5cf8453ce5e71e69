/*
 * Answers a tutorial condition by switching on its type. Some types are passed to the core's own
 * condition classes, which receive this record's argument and expected value; two go to the base
 * class's Check, and the rest are worked out here from the profile, the configuration or the UI.
 * Services are looked up afresh on each check, so an answer reflects the state at that moment.
 * When a service is missing the local checks mostly answer false, whatever value was expected.
 */
#include "mechanics/time_management/guidance/TM_TutorialCondition.h"

#include <charconv>

#include "core/ILevelLauncher.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/StoryAchievement.h"
#include "progress/StoryAchievementsConfig.h"
#include "story/CollectiblePurchasedCondition.h"
#include "story/CurrentLevelCondition.h"
#include "story/LevelFinishedCondition.h"
#include "story/LocationMarkerEnabledCondition.h"
#include "story/ObjectiveIsOpenedCondition.h"
#include "story/PopupOpenedCondition.h"
#include "story/PreviouslyPlayedLevelCondition.h"
#include "story/StoryAchievementsSeenCondition.h"
#include "story/TutorialSeenCondition.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// The core's condition of that kind, asked with this record's argument and expected value.
template <class Kind>
bool AskCoreKind(const Root::TutorialCondition& record, Kind kind) {
    // The kind is a by-value copy made for this one question, so setting it up leaves the record
    // unchanged. Both values must be in place before Check, and they replace whatever the kind was
    // constructed with.
    kind.SetArgument(record.Argument());
    kind.SetExpectedValue(record.ExpectedValue());
    return kind.Check();
}

const std::string& PlayedLevelId() {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string none;
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    return launcher ? launcher->LevelID() : none;
}

}  // namespace

// Maps the names a condition may use to members of the configuration, since C++ cannot look a
// member up by its name at run time. The pairs hold pointers to members, not values, so the table
// is built once and still reads the current setting. A new switch becomes available to conditions
// only when it is added here.
const std::vector<TM_TutorialCondition::ConfigSwitch>& TM_TutorialCondition::ConfigSwitches() {
    using C = Root::ROOT_MainConfig;
    static const std::vector<ConfigSwitch> switches = {
        {"onlineMode", &C::onlineMode},
        {"useSheetImporter", &C::useSheetImporter},
        {"_disableHintsAfterCertainLevel", &C::_disableHintsAfterCertainLevel},
        {"_enableAchievements", &C::_enableAchievements},
        {"_enableCollectibles", &C::_enableCollectibles},
        {"_enableScenePreview", &C::_enableScenePreview},
        {"requirePrivacyPolicy", &C::requirePrivacyPolicy},
        {"allowLanguageButton", &C::allowLanguageButton},
        {"showFacebookButton", &C::showFacebookButton},
        {"debugMode", &C::debugMode},
        {"debugMultiOrders", &C::debugMultiOrders},
        {"showSplashScreen", &C::showSplashScreen},
        {"showMissingTranslationSign", &C::showMissingTranslationSign},
        {"showTranslationSign", &C::showTranslationSign},
        {"useController", &C::useController},
        {"DisallowCombo", &C::DisallowCombo},
    };
    return switches;
}

bool TM_TutorialCondition::Check() const {
    switch (GetConditionType()) {
        case ConditionType::LevelComplete: return CheckLevelComplete();
        case ConditionType::CollectiblePurchased: return AskCoreKind(*this, Root::CollectiblePurchasedCondition{});
        case ConditionType::PreviouslyPlayedLevel: return AskCoreKind(*this, Root::PreviouslyPlayedLevelCondition{});
        case ConditionType::SourceContent:
        case ConditionType::CurrentContent: engine::Log::Error("TODO"); return false;
        case ConditionType::StoryAchievementSeen: return CheckStoryAchievementSeen();
        case ConditionType::ConfigParameterSet: return CheckConfigParameterSet();
        case ConditionType::CurrentMenu: return CheckCurrentMenu();
        case ConditionType::LocationMarkerEnabled: return AskCoreKind(*this, Root::LocationMarkerEnabledCondition{});
        case ConditionType::PopupOpen: return AskCoreKind(*this, Root::PopupOpenedCondition{});
        case ConditionType::ObjectiveIsOpened: return AskCoreKind(*this, Root::ObjectiveIsOpenedCondition{});
        case ConditionType::UITutorialSeen: return AskCoreKind(*this, Root::TutorialSeenCondition{});
        // The base class handles these two itself, so they bypass AskCoreKind.
        case ConditionType::LevelCompletedTwoTimes:
        case ConditionType::LevelCompletedThreeTimes: return Root::TutorialCondition::Check();
        case ConditionType::CurrentLevel: return AskCoreKind(*this, Root::CurrentLevelCondition{});
        case ConditionType::CurrentDifficulty: return CheckCurrentDifficulty();
        case ConditionType::BoosterNotSelected:
        case ConditionType::BoosterUsed:
        case ConditionType::BoosterNotUsed: return false;
    }
    // Reached only by a type value that none of the cases above lists.
    return false;
}

// The order of the tests matters. A level record under the argument's id wins and its completed
// flag is compared with the expected value; only without such a record is the argument tried as
// empty or as the all-levels keyword. An empty argument just asks whether the profile holds any
// level at all, and any other unknown id answers false.
bool TM_TutorialCondition::CheckLevelComplete() const {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    if (!profile) return false;
    if (const Root::ROOT_LevelData* record = profile->GetLevelData(Argument())) return record->completed == ExpectedValue();
    if (Argument().empty()) return !profile->AllLevelsDatas().empty();
    // Every level the profile knows is completed (and it knows one), compared with the value.
    if (Argument() == Root::LevelFinishedCondition::AllLevels) return AskCoreKind(*this, Root::LevelFinishedCondition(ExpectedValue()));
    return false;
}

// A missing configuration answers false outright, but a missing profile only means nothing was
// seen. In that case an expected value of false makes the condition true.
bool TM_TutorialCondition::CheckStoryAchievementSeen() const {
    const Root::StoryAchievementsConfig* config = Root::Reach<Root::StoryAchievementsConfig>();
    if (!config) {
        engine::Log::Error("TODO: error");
        return false;
    }
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    bool seen = false;
    if (profile) {
        const auto ids = profile->GetSeenAchievements(true);
        // An argument that matches a title asks about that one achievement. Any other argument
        // asks whether some story achievement has been seen, recognised by the prefix of its id.
        if (const Root::StoryAchievement* titled = config->FindByTitle(Argument())) {
            seen = ids.Contains(titled->Type());
        } else {
            // One id with the prefix settles the question, so the search stops at the first.
            for (const std::string& id : ids)
                if (id.starts_with(Root::StoryAchievementsSeenCondition::STORY_ACHIEVEMENTS_PREFIX)) {
                    seen = true;
                    break;
                }
        }
    }
    return seen == ExpectedValue();
}

bool TM_TutorialCondition::CheckConfigParameterSet() const {
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    if (!config) return false;
    // Names are compared exactly, including case and any leading underscore: "debugMode" matches,
    // "DebugMode" does not.
    for (const auto& [name, member] : ConfigSwitches())
        if (name == Argument()) return config->*member;
    return false;
}

bool TM_TutorialCondition::CheckCurrentMenu() const {
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const Root::Menu* menu = ui ? ui->CurrentMenu() : nullptr;
    // With no menu open the answer is false even if the expected value is false, so "not in this
    // menu" holds only while some other menu is current.
    if (!menu) return false;
    // Two comparisons: the first tells whether the names match, the second whether that is the
    // wanted result. A different menu with an expected value of false gives false == false, which
    // is true.
    return (menu->GetGameObject().Name() == Argument()) == ExpectedValue();
}

bool TM_TutorialCondition::CheckCurrentDifficulty() const {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const std::string& levelId = PlayedLevelId();
    // The profile is asked only when a level id is known; without a launcher the id is empty and
    // the check ends in false.
    const Root::ROOT_LevelData* record = profile && !levelId.empty() ? profile->GetLevelData(levelId) : nullptr;
    if (!record || Argument().empty()) return false;
    int wanted = 0;
    const char* end = Argument().data() + Argument().size();
    const auto [ptr, ec] = std::from_chars(Argument().data(), end, wanted);
    // The whole argument has to be a number that fits an int. "2" is accepted, while "2a" stops
    // before the end and " 2" fails at its first character.
    if (ec != std::errc() || ptr != end) return false;
    // Either source may match. If wanted is 2, the level's stars give 1 and the profile's current
    // difficulty converts to 2, the condition holds.
    return wanted == Root::ROOT_PlayerProfile::GetDifficultyFromStars(record) || wanted == static_cast<int>(profile->CurrentDifficulty());
}

}  // namespace TimeManagement
