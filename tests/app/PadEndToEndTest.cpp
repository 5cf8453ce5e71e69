// A returning player (the new player's first road played: 4_1 won, the map reached) closes
// every popup of the main menu and the map with the back key, or with the pad's back button:
// each one that opens closes again, newest first, and the screen under it stays. A click
// leaves no selection frame on the screen it opens. A gamepad alone then plays the main menu,
// the map, a level's briefing and 4_1: the stick and the d-pad walk, a presses, b goes back,
// start pauses the level and resumes it, and a on the HUD's button wins it. The back key
// also closes a second profile's naming popup and a collectible's offer, and answers neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SharedRuns.h"
#include "engine/io/SettingsStore.h"
#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::LogLine;

// The selection frame's gold (the player's colour in the base scene).
const testsupport::PngImage::Rgb kFrameGold{255, 184, 26};
constexpr int kTolerance = 12;  // the play button's own gold is 38 away in blue

fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("game-pad-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    return dir;
}

// The returning player's save, then the script at 1280 x 640.
testsupport::GameRun PlayFromTheMapSave(const fs::path& folder, const std::string& script, int frames) {
    testsupport::kFreshStartRun.CopySaveTo(folder);
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    return testsupport::RunGame(folder, "--frames " + std::to_string(frames) + " --width 1280 --height 640 --input-script " +
                                            file.string());
}

// Each line in order, each after the one before it; the index past the last, or lines.size().
size_t FindInOrder(const std::vector<LogLine>& lines, const std::vector<std::vector<std::string>>& wanted, std::string& missing) {
    size_t at = 0;
    for (const auto& line : wanted) {
        const size_t found = FindLine(lines, line, at);
        if (found >= lines.size()) {
            for (const std::string& part : line) missing += part + ";";
            return lines.size();
        }
        at = found + 1;
    }
    return at;
}

struct Walk {
    const char* label;
    const char* back;  // the script line that goes back
};

TEST(PadEndToEnd, TheBackKeyOrThePadsBackClosesEveryPopupOfTheMenuAndTheMap) {
    for (const Walk& walk : {Walk{"key", "key back"}, Walk{"pad", "pad back"}, Walk{"pad-b", "pad b"}}) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("back-") + walk.label);
        const std::string back = std::string(walk.back) + "\nwait 1\n";
        // The profiles popup is walked by the keys before it goes: they reach its places, not the menu.
        const std::string script = "wait 8\nclick SettingsButton\nwait 1\n" + back + "click LanguageButton\nwait 1\n" + back +
                                   "click ChangeProfileButton\nwait 1\nkey Right\nwait 0.5\nscreenshot profiles.png\n" + back +
                                   "click PlayButton\nwait 4\nscreenshot map.png\nclick SettingsButton\nwait 1\n" + back +
                                   "click AchievementsButton\nwait 2\n" + back + "click StoryJournalButton\nwait 1\n" + back +
                                   "click LevelButton_4_1\nwait 1.5\n" + back;
        const testsupport::GameRun run = PlayFromTheMapSave(folder, script, 2400);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
        const auto lines = testsupport::LogLines(folder);
        std::string missing;
        FindInOrder(lines, {{"Popup show.", "SettingsPopup"}, {"Popup hide.", "SettingsPopup"},
                            {"Popup show.", "LanguagePopup"}, {"Popup hide.", "LanguagePopup"},
                            {"Popup show.", "ChangeProfilePopup"}, {"Popup hide.", "ChangeProfilePopup"},
                            {"Menu shown", "MapMenu"},
                            {"Popup show.", "SettingsPopup"}, {"Popup hide.", "SettingsPopup"},
                            {"Popup show.", "AchievementsPopup"}, {"Popup hide.", "AchievementsPopup"},
                            {"Popup show.", "StoryJournalPopup"}, {"Popup hide.", "StoryJournalPopup"},
                            {"Popup show.", "BriefingPopup"}, {"Popup hide.", "BriefingPopup"}},
                    missing);
        EXPECT_TRUE(missing.empty()) << "missing, in order: " << missing;
        // Each back closed a popup and nothing more: the map is still up, its navigation bar too.
        const size_t map = FindLine(lines, {"Menu shown", "MapMenu"});
        EXPECT_EQ(FindLine(lines, {"Menu shown", "MainMenuRoot"}, map), lines.size());
        EXPECT_EQ(FindLine(lines, {"Popup hide.", "NavbarPopup"}, map), lines.size());

        // The key's frame stands on the profiles popup's OK button (1280 x 640: its panel's
        // buttons' row, 682..878 x 430..484), and nowhere over the places, where the main
        // menu's hidden buttons lie.
        const testsupport::PngImage profiles(folder / "save" / "profiles.png");
        ASSERT_TRUE(profiles.Loaded());
        EXPECT_GT(profiles.CountNear(kFrameGold, kTolerance, 672, 420, 888, 494), 200);
        EXPECT_EQ(profiles.CountNear(kFrameGold, kTolerance, 280, 190, 880, 400), 0) << "a frame over the profile places";

        // The map opened by a click: no frame on its settings button (where the start
        // selection sits) nor anywhere on the screen.
        const testsupport::PngImage shot(folder / "save" / "map.png");
        ASSERT_TRUE(shot.Loaded());
        EXPECT_EQ(shot.CountNear(kFrameGold, kTolerance, 1150, 0, 1280, 130), 0);
        fs::remove_all(folder);
    }
}

TEST(PadEndToEnd, AGamepadAlonePlaysTheMenuTheMapABriefingAndWinsTheFirstLevel) {
    const fs::path folder = FreshFolder("alone");
    const std::string script =
        "wait 8\n"
        "# the stick walks the main menu: down to Language, up to Play, which a presses\n"
        "stick 0 -1 0.1\nwait 0.5\nscreenshot menu.png\nstick 0 1 0.1\nwait 0.5\npad a\nwait 4\n"
        "# the d-pad walks the map down into the navigation bar to 4_1's button\n"
        "pad dpdown\nwait 0.4\npad dpleft\nwait 0.4\npad dpleft\nwait 0.4\npad dpleft\nwait 0.4\npad dpdown\nwait 0.4\n"
        "# the briefing opens, b closes it, the button is pressed again and Play starts the level\n"
        "pad a\nwait 1.5\npad b\nwait 1\npad a\nwait 1.5\npad a\nwait 26\n"
        "# start pauses, the stick walks the pause menu, start resumes; start again, and b resumes\n"
        "pad start\nwait 1\nstick 0 -1 0.1\nwait 0.5\nscreenshot paused.png\npad start\nwait 1\npad start\nwait 1\npad b\nwait 1\n"
        "# the HUD's view starts on the winning button: a wins the level, and a again leaves its summary\n"
        "screenshot playing.png\npad a\nwait 14\npad a\nwait 3\n";
    const testsupport::GameRun run = PlayFromTheMapSave(folder, script, 4800);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
    const auto lines = testsupport::LogLines(folder);
    std::string missing;
    // A button's click is logged after what its action opened.
    FindInOrder(lines, {{"Button clicked", "PlayButton"}, {"Menu shown", "MapMenu"},
                        {"Popup show.", "BriefingPopup"}, {"Button clicked", "LevelButton_4_1"}, {"Popup hide.", "BriefingPopup"},
                        {"Popup show.", "BriefingPopup"}, {"Button clicked", "LevelButton_4_1"}, {"Button clicked", "BriefingPlayButton"},
                        {"Level started", "4_1"},
                        {"Popup show.", "SettingsPopup"}, {"Popup hide.", "SettingsPopup"},
                        {"Popup show.", "SettingsPopup"}, {"Popup hide.", "SettingsPopup"},
                        {"Level complete.", "4_1"}, {"Button clicked", "completeButton"},
                        {"Popup show.", "SummaryPopup"}, {"Button clicked", "SummaryContinueButton"}, {"Menu shown", "MapMenu"}},
                missing);
    EXPECT_TRUE(missing.empty()) << "missing, in order: " << missing << "\n" << run.output;
    EXPECT_EQ(FindLine(lines, {"Button clicked", "LanguageButton"}), lines.size()) << "the stick's walk pressed Language";

    // The stick's push down framed the Language button (1280 x 640: 488..792 x 370..434).
    const testsupport::PngImage menu(folder / "save" / "menu.png");
    ASSERT_TRUE(menu.Loaded());
    EXPECT_GT(menu.CountNear(kFrameGold, kTolerance, 478, 360, 802, 444), 200);
    EXPECT_EQ(menu.CountNear(kFrameGold, kTolerance, 478, 236, 802, 334), 0) << "a frame stayed on Play";
    // The pause menu draws its frame over itself (the menu's column: 270..560 x 80..440).
    const testsupport::PngImage paused(folder / "save" / "paused.png");
    ASSERT_TRUE(paused.Loaded());
    EXPECT_GT(paused.CountNear(kFrameGold, kTolerance, 260, 80, 570, 440), 200);
    // Back in play the frame stands on "Finish the job" (the left HUD's top button: 33..250 x 212..277),
    // not on "Try again" or "Give up" under it.
    const testsupport::PngImage playing(folder / "save" / "playing.png");
    ASSERT_TRUE(playing.Loaded());
    EXPECT_GT(playing.CountNear(kFrameGold, kTolerance, 23, 202, 260, 287), 100);
    EXPECT_EQ(playing.CountNear(kFrameGold, kTolerance, 23, 300, 260, 470), 0);
    fs::remove_all(folder);
}


// A profile deleted with the pad or the keys: the main menu is shown again under the profiles
// popup (the profile changed), and it no longer takes the controllers from the popup, whose
// frame stays on the popup's own buttons instead of standing on the menu's hidden Play button
// across two places.
TEST(PadEndToEnd, AProfileDeletedWithThePadOrTheKeysLeavesTheFrameOnTheProfilesPopup) {
    struct Device {
        const char* label;
        const char* right;
        const char* up;
        const char* press;
    };
    for (const Device& device : {Device{"pad", "pad dpright", "pad dpup", "pad a"}, Device{"keys", "key Right", "key Up", "key Return"}}) {
        SCOPED_TRACE(device.label);
        const fs::path folder = FreshFolder(std::string("delete-") + device.label);
        const std::string step = "\nwait 0.5\n";
        // A second profile to delete, made with the mouse; then the device walks to its row's
        // delete button, presses it and answers yes.
        const std::string script = std::string("wait 8\nclick ChangeProfileButton\nwait 1\nclick NewProfileButton\nwait 1\n") +
                                   "click NewProfileNameInput\ntype Bob\nclick NewProfileOkButton\nwait 2\n"
                                   "click ChangeProfileButton\nwait 1\n" +
                                   device.right + step + device.up + step + device.right + step + device.press + "\nwait 1\n" +
                                   device.right + step + device.press + "\nwait 1.5\nscreenshot deleted.png\n";
        const testsupport::GameRun run = PlayFromTheMapSave(folder, script, 1600);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
        const auto lines = testsupport::LogLines(folder);
        std::string missing;
        FindInOrder(lines, {{"Popup show.", "ChangeProfilePopup"}, {"Button clicked", "DeleteProfileButton_2"},
                            {"Popup show.", "ChangeProfilePopup"}, {"Button clicked", "confirmButton"}},
                    missing);
        EXPECT_TRUE(missing.empty()) << "missing, in order: " << missing;

        // The frame is on the popup's OK button (its start), none over the places (where the
        // menu's Play button lies hidden: 488..792 x 236..334).
        const testsupport::PngImage shot(folder / "save" / "deleted.png");
        ASSERT_TRUE(shot.Loaded());
        EXPECT_GT(shot.CountNear(kFrameGold, kTolerance, 672, 420, 888, 494), 200);
        EXPECT_EQ(shot.CountNear(kFrameGold, kTolerance, 280, 190, 880, 400), 0) << "a frame across the profile places";
        fs::remove_all(folder);
    }
}

TEST(PadEndToEnd, TheBackKeyClosesTheNewProfileAndTheOfferPopupsAndTakesNeithersAnswer) {
    for (const Walk& walk : {Walk{"key", "key back"}, Walk{"pad", "pad back"}}) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("answers-") + walk.label);
        const std::string back = std::string(walk.back) + "\nwait 1\n";
        // A name typed, then the back key instead of OK; then the lantern's offer, which the
        // reward of 4_1 would pay for, closed the same way.
        const std::string script = "wait 8\nclick ChangeProfileButton\nwait 1\nclick NewProfileButton\nwait 1\n"
                                   "click NewProfileNameInput\ntype Bob\n" + back + back +
                                   "click PlayButton\nwait 4\nclick CollectiblesButton\nwait 1\nclick lantern_tap\nwait 1\n" + back +
                                   "click CollectiblesBackButton\nwait 2\n";
        const testsupport::GameRun run = PlayFromTheMapSave(folder, script, 2400);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
        const auto lines = testsupport::LogLines(folder);
        std::string missing;
        FindInOrder(lines, {{"Popup show.", "NewProfilePopup"}, {"Popup hide.", "NewProfilePopup"},
                            {"Popup hide.", "ChangeProfilePopup"}, {"Menu shown", "MapMenu"},
                            {"Popup show.", "PurchasePopup"}, {"Popup hide.", "PurchasePopup"}, {"Menu shown", "MapMenu"}},
                    missing);
        EXPECT_TRUE(missing.empty()) << "missing, in order: " << missing;
        // Neither popup's answer was given: no profile made, nothing bought.
        EXPECT_EQ(FindLine(lines, {"Button clicked", "NewProfileOkButton"}), lines.size());
        EXPECT_EQ(FindLine(lines, {"Premium Currency Spent"}), lines.size());
        const nlohmann::json slot = testsupport::StoredSlot(folder);
        ASSERT_TRUE(slot.is_object()) << run.output;
        EXPECT_EQ(slot.value("purchasedCollectibles", nlohmann::json::array()), nlohmann::json::array());
        engine::SettingsStore store;
        ASSERT_TRUE(store.Open(folder / "save"));
        EXPECT_FALSE(store.HasKey("PlayerProfile1")) << "a second profile was stored";
        store.Close();
        fs::remove_all(folder);
    }
}

}  // namespace
