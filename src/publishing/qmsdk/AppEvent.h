/*
 * Declares the event value that the tracker sends, together with one factory for each event the
 * game knows. A factory takes typed arguments and settles the name and keys, so callers do not
 * spell them out. The finished event owns its strings and can outlive the arguments it was made
 * from.
 */
#pragma once
#include <string>

#include "publishing/qmsdk/KeyValueMap.h"
#include "publishing/qmsdk/Level.h"
#include "publishing/qmsdk/Types.h"

namespace qmsdk {

// A tracked app event: its name and parameters, fixed once made.
class AppEvent {
public:
    // Takes both by value and moves them in. It is public, so an event with a name outside the
    // factories can be made too.
    AppEvent(std::string name, KeyValueMap parameters) : name_(std::move(name)), parameters_(std::move(parameters)) {}

    const std::string& name() const { return name_; }
    // A reference into this event, valid only while the event lives; AppEventTracker borrows its
    // address for the length of one call.
    const KeyValueMap& parameters() const { return parameters_; }

    static AppEvent LevelStarted(const Level& level);
    static AppEvent LevelFailed(const Level& level);
    static AppEvent LevelCompleted(const Level& level, int stars, bool mouseFound);
    static AppEvent TutorialStarted();
    static AppEvent TutorialCompleted();
    static AppEvent TutorialSkipped();
    static AppEvent CinematicsStarted(const Level& level, LevelMoment moment);
    static AppEvent CinematicsSkipped(const Level& level, LevelMoment moment);
    static AppEvent CinematicsCompleted(const Level& level, LevelMoment moment);
    static AppEvent StoryStarted(const Level& level, LevelMoment moment);
    static AppEvent StorySkipped(const Level& level, LevelMoment moment);
    // For a skip whose moment is not known; the event then has no "when" parameter.
    static AppEvent StorySkipped(const Level& level);
    static AppEvent StoryCompleted(const Level& level, LevelMoment moment);
    static AppEvent DifficultyChanged(LevelDifficulty difficulty);
    static AppEvent HowToPlayClicked();
    static AppEvent FacebookLike();
    static AppEvent FacebookLogin();
    static AppEvent FacebookShare(const std::string& what);
    static AppEvent ShopItemPurchased(const std::string& item);
    static AppEvent AchievementRead(const std::string& item);
    static AppEvent AchievementUnlocked(const std::string& item);
    static AppEvent DiamondAchieved();
    static AppEvent SoundMuted();
    static AppEvent MusicMuted();
    static AppEvent MoreGamesClicked();
    static AppEvent MoreGamesGameClicked();
    static AppEvent MoreGamesGamePlayed();
    static AppEvent PlayerNameChanged(const std::string& name);
    static AppEvent InviteFriend();
    static AppEvent FacebookUserData(const std::string& fbId, const std::string& email, const std::string& name);
    static AppEvent PlayerId(const std::string& id);

private:
    // There are no setters, so only assigning a whole event changes these.
    std::string name_;
    KeyValueMap parameters_;
};

}  // namespace qmsdk
