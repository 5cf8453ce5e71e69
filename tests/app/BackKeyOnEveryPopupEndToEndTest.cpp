// The back key, from the keyboard and from the pad's back button, on the popups a player meets
// beyond the menus: each run presses it on one popup after another. A question takes it as
// its "no"; the privacy popup, the story's text line, a minigame and the award of a story
// leave it to what lies below (the main menu's quit question, the level's leave question) and
// stay open until their own way out is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::FindLine;
using testsupport::FrameLines;  // while a popup stops the game clock, no "wait" passes
using testsupport::LogLine;
using testsupport::Played;
using testsupport::SharedRun;

// The fresh save: the privacy popup gets the back key (the quit question comes, and the key
// again says no to it), then is accepted; the first profile is named; on the main menu the
// profiles popup asks to delete the profile and gets the key twice: no, then closed.
std::string FrontEndScript(const std::string& back) {
    return "wait-for PrivacyAcceptButton 12\n" + back + "\nwait-for declineButton 5\n" + back +
           "\nwait 1\nclick PrivacyAcceptButton\nclick-if NewProfileNameInput 3\ntype Mia\nclick-if NewProfileOkButton 3\n"
           "click ChangeProfileButton\nwait 1\nclick DeleteProfileButton\nwait-for declineButton 3\n" +
           back + "\nwait-for ChangeProfileOkButton 3\n" + back + "\nwait 1\n";
}

// 4_1's intro shows its goal in the story's text line from 17.4 s to 19.9 s of a run from the
// command line; the key comes while nothing but that line is open, and again on the question.
std::string StoryTextScript(const std::string& back) { return "wait 17.5\n" + back + "\nwait 0.2\n" + back + "\nwait 3\n"; }

// 1_3's first minigame (the aim) after the skipped intro; its hint button is still pressed
// after the two keys.
std::string MinigameScript(const std::string& back) {
    return "click SkipButton\nwait-for HintButton 20\n" + back + "\n" + FrameLines(20) + back + "\n" + FrameLines(20) +
           "click HintButton\n" + FrameLines(5);
}

// The harbour's second day played as HarbourStory plays it, up to the badge's award at the end
// of the day; the keys come on the award, then the badge is claimed.
std::string AwardScript(const std::string& back) {
    return "click-if PrivacyAcceptButton 10\nclick-if Yes 30\nkey Return\n"
           "tap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\n"
           "wait 5\nkey O\nwait-for ClaimButton 30\n" +
           back + "\n" + FrameLines(20) + back + "\n" + FrameLines(20) + "click ClaimButton\nwait 2\n";
}

const SharedRun kFrontEndKey{"BackKeyFrontEndKey", "--frames 1100", FrontEndScript("key back")};
const SharedRun kFrontEndPad{"BackKeyFrontEndPad", "--frames 1100", FrontEndScript("pad back")};
const SharedRun kStoryTextKey{"BackKeyStoryTextKey", "--level 4_1 --frames 1260", StoryTextScript("key back")};
const SharedRun kStoryTextPad{"BackKeyStoryTextPad", "--level 4_1 --frames 1260", StoryTextScript("pad back")};
const SharedRun kMinigameKey{"BackKeyMinigameKey", "--level 1_3 --frames 1200", MinigameScript("key back")};
const SharedRun kMinigamePad{"BackKeyMinigamePad", "--level 1_3 --frames 1200", MinigameScript("pad back")};
constexpr const char* kHarbourArgs = "--level 5_2 --seed 3 --fixed-dt 0.05 --frames 800 --width 1280 --height 720";
const SharedRun kAwardKey{"BackKeyAwardKey", kHarbourArgs, AwardScript("key back")};
const SharedRun kAwardPad{"BackKeyAwardPad", kHarbourArgs, AwardScript("pad back")};

TEST(SharedRun, BackKeyFrontEndKey) { ASSERT_FALSE(kFrontEndKey.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyFrontEndPad) { ASSERT_FALSE(kFrontEndPad.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyStoryTextKey) { ASSERT_FALSE(kStoryTextKey.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyStoryTextPad) { ASSERT_FALSE(kStoryTextPad.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyMinigameKey) { ASSERT_FALSE(kMinigameKey.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyMinigamePad) { ASSERT_FALSE(kMinigamePad.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyAwardKey) { ASSERT_FALSE(kAwardKey.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, BackKeyAwardPad) { ASSERT_FALSE(kAwardPad.Play().lines.empty()) << "the game logged nothing"; }

struct Variant {
    const char* label;
    const SharedRun* run;
};

// A run read back whole: it ended well, every script line was played, nothing logged an error.
Played ReadWhole(const SharedRun& run) {
    Played played = run.Read();
    EXPECT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_EQ(played.run.output.find("Input script failed"), std::string::npos) << played.run.output;
    for (const LogLine& line : played.lines)
        if (line.size() > 2 && line[1] == "Error") ADD_FAILURE() << line[2];
    return played;
}

// The popup that stays: shown at `shown`, a question of the screen below opens over it and the
// second key closes that again, all before `until` (the log line of the popup's own way out),
// and the popup is hidden only after both keys. Returns where the question closed.
size_t PassedOnToAQuestion(const std::vector<LogLine>& lines, const std::string& popup, size_t shown, size_t until) {
    const size_t asked = FindLine(lines, {"Popup show.", "ConfirmationPopup"}, shown);
    EXPECT_LT(asked, until) << "the key opened no question over " << popup << "\n" << testsupport::Tail(lines);
    const size_t declined = FindLine(lines, {"Popup hide.", "ConfirmationPopup"}, asked);
    EXPECT_LT(declined, until) << "the second key left the question open\n" << testsupport::Tail(lines);
    EXPECT_GT(FindLine(lines, {"Popup hide.", popup}, shown), declined) << popup << " closed on the key\n" << testsupport::Tail(lines);
    // Answered no: the screen was not left meanwhile.
    EXPECT_GT(FindLine(lines, {"Menu shown", "MapMenu"}, shown), until) << testsupport::Tail(lines);
    return declined;
}

TEST(BackKeyFrontEndEndToEnd, ThePrivacyPopupStaysOnTheBackKeyWhichGoesOnToTheQuitQuestion) {
    for (const Variant v : {Variant{"key", &kFrontEndKey}, Variant{"pad", &kFrontEndPad}}) {
        SCOPED_TRACE(v.label);
        const Played played = ReadWhole(*v.run);
        const auto& lines = played.lines;
        const size_t none = lines.size();
        const size_t shown = FindLine(lines, {"Popup show.", "PrivacyPolicyPopup"});
        ASSERT_LT(shown, none) << testsupport::Tail(lines);
        const size_t accepted = FindLine(lines, {"Button clicked", "PrivacyAcceptButton"}, shown);
        ASSERT_LT(accepted, none) << testsupport::Tail(lines);
        PassedOnToAQuestion(lines, "PrivacyPolicyPopup", shown, accepted);
        // It goes with the accept only, in the click's frame (the click is logged after what it does).
        const size_t hidden = FindLine(lines, {"Popup hide.", "PrivacyPolicyPopup"}, shown);
        ASSERT_LT(hidden, none);
        EXPECT_EQ(lines[hidden][0], lines[accepted][0]) << testsupport::Tail(lines);
    }
}

TEST(BackKeyFrontEndEndToEnd, TheBackKeyAnswersTheProfileDeleteQuestionNoAndThenClosesTheProfiles) {
    for (const Variant v : {Variant{"key", &kFrontEndKey}, Variant{"pad", &kFrontEndPad}}) {
        SCOPED_TRACE(v.label);
        const Played played = ReadWhole(*v.run);
        const auto& lines = played.lines;
        const size_t none = lines.size();
        const size_t profiles = FindLine(lines, {"Button clicked", "ChangeProfileButton"});
        ASSERT_LT(profiles, none) << testsupport::Tail(lines);
        // The delete button closes the profiles and asks.
        const size_t asked = FindLine(lines, {"Popup show.", "ConfirmationPopup"}, profiles);
        ASSERT_LT(asked, none) << "no delete question\n" << testsupport::Tail(lines);
        ASSERT_LT(FindLine(lines, {"Button clicked", "DeleteProfileButton"}, profiles), none);
        const size_t answered = FindLine(lines, {"Popup hide.", "ConfirmationPopup"}, asked);
        ASSERT_LT(answered, none) << "the key left the delete question open\n" << testsupport::Tail(lines);
        // No: the profiles come back, and the next key closes them.
        const size_t back = FindLine(lines, {"Popup show.", "ChangeProfilePopup"}, answered);
        ASSERT_LT(back, none) << "the no did not bring the profiles back\n" << testsupport::Tail(lines);
        EXPECT_LT(FindLine(lines, {"Popup hide.", "ChangeProfilePopup"}, back + 1), none) << testsupport::Tail(lines);
        // Nothing was deleted: the only profile would have made way for a new one to be named.
        EXPECT_EQ(FindLine(lines, {"Popup show.", "NewProfilePopup"}, asked), none) << testsupport::Tail(lines);
        EXPECT_EQ(FindLine(lines, {"Popup show.", "ConfirmationPopup"}, asked + 1), none);
        ASSERT_TRUE(played.slot.is_object()) << played.run.output;
        EXPECT_EQ(played.slot.value("playerName", ""), "Mia") << played.slot.dump();
    }
}

TEST(BackKeyStoryTextEndToEnd, TheStorysTextLineStaysOnTheBackKeyUntilTheScriptTakesItAway) {
    for (const Variant v : {Variant{"key", &kStoryTextKey}, Variant{"pad", &kStoryTextPad}}) {
        SCOPED_TRACE(v.label);
        const Played played = ReadWhole(*v.run);
        const auto& lines = played.lines;
        const size_t none = lines.size();
        const size_t shown = FindLine(lines, {"Popup show.", "StoryTextPopup"});
        ASSERT_LT(shown, none) << testsupport::Tail(lines);
        // The intro's empty text line takes it away; it hides in that event's frame.
        const size_t cleared = FindLine(lines, {"Timeline event started.", "Root::TimelineEventTEXT"}, shown + 1);
        ASSERT_LT(cleared, none) << testsupport::Tail(lines);
        const size_t declined = PassedOnToAQuestion(lines, "StoryTextPopup", shown, cleared);
        // The key came while the text line was the only popup open.
        EXPECT_EQ(FindLine(lines, {"Popup show."}, shown + 1), FindLine(lines, {"Popup show.", "ConfirmationPopup"}, shown));
        const size_t hidden = FindLine(lines, {"Popup hide.", "StoryTextPopup"}, shown);
        ASSERT_LT(hidden, none);
        EXPECT_EQ(lines[hidden][0], lines[cleared][0]);
        // The level went on: the intro ended and the gameplay began.
        EXPECT_LT(FindLine(lines, {"GameplayStarted", "4_1"}, declined), none) << testsupport::Tail(lines);
    }
}

TEST(BackKeyMinigameEndToEnd, TheMinigameStaysOnTheBackKeyAndStillTakesItsButtons) {
    for (const Variant v : {Variant{"key", &kMinigameKey}, Variant{"pad", &kMinigamePad}}) {
        SCOPED_TRACE(v.label);
        const Played played = ReadWhole(*v.run);
        const auto& lines = played.lines;
        const size_t none = lines.size();
        const size_t shown = FindLine(lines, {"Popup show.", "MinigamePopup1024x768"});
        ASSERT_LT(shown, none) << testsupport::Tail(lines);
        const size_t hint = FindLine(lines, {"Button clicked", "HintButton"}, shown);
        ASSERT_LT(hint, none) << "the minigame's hint button took no press after the keys\n" << testsupport::Tail(lines);
        PassedOnToAQuestion(lines, "MinigamePopup1024x768", shown, hint);
        EXPECT_EQ(FindLine(lines, {"Popup hide.", "MinigamePopup1024x768"}, shown), none) << testsupport::Tail(lines);
    }
}

TEST(BackKeyAwardEndToEnd, TheStorysAwardStaysOnTheBackKeyAndGoesWithItsClaim) {
    for (const Variant v : {Variant{"key", &kAwardKey}, Variant{"pad", &kAwardPad}}) {
        SCOPED_TRACE(v.label);
        const Played played = ReadWhole(*v.run);
        const auto& lines = played.lines;
        const size_t none = lines.size();
        const size_t shown = FindLine(lines, {"Popup show.", "TimelineRewardPopup"});
        ASSERT_LT(shown, none) << testsupport::Tail(lines);
        const size_t claimed = FindLine(lines, {"Button clicked", "ClaimButton"}, shown);
        ASSERT_LT(claimed, none) << testsupport::Tail(lines);
        PassedOnToAQuestion(lines, "TimelineRewardPopup", shown, claimed);
        const size_t hidden = FindLine(lines, {"Popup hide.", "TimelineRewardPopup"}, shown);
        ASSERT_LT(hidden, none);
        EXPECT_EQ(lines[hidden][0], lines[claimed][0]) << testsupport::Tail(lines);
        // Claimed once the keys were answered: the outro goes on to its end.
        EXPECT_LT(FindLine(lines, {"CutsceneFinished", "5_2"}, claimed), none) << testsupport::Tail(lines);
    }
}

TEST(BackKeyMergeDiaryEndToEnd, ThePadsBackClosesTheDiaryAndTheBoardIsBack) {
    testsupport::TempFolder folder("back-merge-diary");
    // The open diary stops the game clock.
    const Played played = testsupport::PlayInto(folder.Path(), "--level 2_1 --seed 1 --frames 1200",
                                                "wait-for DiaryButton 20\nclick DiaryButton\n" + FrameLines(40) + "pad back\n" + FrameLines(30) +
                                                    "click DiaryButton\n" + FrameLines(5));
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_EQ(played.run.output.find("Input script failed"), std::string::npos) << played.run.output;
    const auto& lines = played.lines;
    const size_t none = lines.size();
    const size_t shown = FindLine(lines, {"Popup show.", "MRG_DiaryPopup"});
    ASSERT_LT(shown, none) << testsupport::Tail(lines);
    const size_t hidden = FindLine(lines, {"Popup hide.", "MRG_DiaryPopup"}, shown);
    ASSERT_LT(hidden, none) << "the pad's back left the diary open\n" << testsupport::Tail(lines);
    // Closed by the pad, not by a click: the HUD's button is pressed once before and once after.
    const size_t first = FindLine(lines, {"Button clicked", "DiaryButton"});
    ASSERT_LT(first, hidden);
    EXPECT_EQ(FindLine(lines, {"Button clicked", "DiaryButton"}, first + 1), FindLine(lines, {"Button clicked", "DiaryButton"}, hidden));
    EXPECT_LT(FindLine(lines, {"Button clicked", "DiaryButton"}, hidden), none) << "the board's HUD took no press after the diary\n"
                                                                                  << testsupport::Tail(lines);
    EXPECT_LT(FindLine(lines, {"Popup show.", "MRG_DiaryPopup"}, hidden), none);
}

}  // namespace
