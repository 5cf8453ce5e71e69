/*
 * Checks how a text key becomes the shown text. The lookup trims the key, tries the project's
 * table, then the shared one, and falls back to the key itself, with signs around the result as
 * the Switches ask. A found text that starts with a flag word is a condition: the flag picks one
 * of two further keys, which is looked up in turn. The later tests share a fixture that sets the
 * switches and empties the warning log, then cover nested, circular and too short conditions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/World.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "ui/ROOT_LangManager.h"

namespace {

using Root::CONSTANTS;

// The key "shared" stands in both tables with different texts, which shows that the project's
// table wins.
TEST(TranslationLookup, ProjectThenSharedThenTheKeyWithTheConfiguredSigns) {
    engine::World world;
    auto* lang = world.CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>();
    lang->translations = {{"ui_play", "Play now"}, {"shared", "project wins"}};
    lang->commonTranslations = {{"shared", "common"}, {"ui_retry", "Retry"}};
    // The two signs differ so that a row shows which branch was taken: % encloses a found text, #
    // a missing key.
    Root::Reach<Root::Switches>().translationSign = "%";
    Root::Reach<Root::Switches>().missingTranslationSign = "#";
    struct Case {
        bool showFound, showMissing;
        std::string key, text;
    };
    // The sign goes on both sides, and a missing key is shown trimmed: " ui_nothing " becomes
    // "#ui_nothing#". A key that is empty or only blanks gives an empty text without signs, even
    // with both switches on.
    const std::vector<Case> cases = {
        {false, false, "ui_play", "Play now"},   {false, false, "  ui_play\t", "Play now"},
        {false, false, "shared", "project wins"}, {false, false, "ui_retry", "Retry"},
        {false, false, "ui_nothing", "ui_nothing"}, {false, false, "   ", ""},
        {true, false, "ui_retry", "%Retry%"},    {true, false, "ui_nothing", "ui_nothing"},
        {false, true, " ui_nothing ", "#ui_nothing#"}, {false, true, "ui_play", "Play now"},
        {true, true, "", ""},
    };
    for (const Case& c : cases) {
        Root::Reach<Root::Switches>().showTranslation = c.showFound;
        Root::Reach<Root::Switches>().showMissingTranslation = c.showMissing;
        EXPECT_EQ((*lang)[c.key], c.text) << "'" << c.key << "' " << c.showFound << c.showMissing;
        // The static call is given no component and must still reach the one in this world, with
        // the same result as the index operator.
        EXPECT_EQ(Root::ROOT_LangManager::Translate(c.key), c.text) << "'" << c.key << "'";
    }
}

}  // namespace

namespace {

using Root::ROOT_LangManager;
using Language = Root::CONSTANTS::SupportedLanguages;

// The switches the lookup reads, set for the test's world.
class LookupSwitches : public ::testing::Test {
protected:
    // Missing keys are marked with # here, so a text that isn't found can't pass for a found one.
    // The switches are set after world_ exists, as fixture members are built before SetUp runs.
    void SetUp() override {
        Root::Reach<Root::Switches>().showTranslation = false;
        Root::Reach<Root::Switches>().showMissingTranslation = true;
        Root::Reach<Root::Switches>().translationSign = "%";
        Root::Reach<Root::Switches>().missingTranslationSign = "#";
        Root::ROOT_DebugManager::warningLog().clear();
        lang_ = world_.CreateObject("Lang")->AddComponent<ROOT_LangManager>();
    }
    // True if a line of the warning log contains the part; the rest of the line's wording is left
    // open.
    static bool Reported(const std::string& part) {
        for (const std::string& line : Root::ROOT_DebugManager::warningLog())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::World world_;
    // Points to a component of world_; the fixture doesn't delete it.
    ROOT_LangManager* lang_ = nullptr;
};

// One language's two sheets as the loader hands them over.
struct LanguageSheets {
    // The project sheet is searched before the common one.
    std::map<std::string, std::string> project, common;
};

TEST_F(LookupSwitches, ConditionalTextsMarkersAndFallbacksInSeveralLanguages) {
    // A condition is split at single spaces: word 0 is the flag, word 2 the key if it holds, word
    // 4 the key if not. The words between aren't checked, so "then" and "else" work like ? and :,
    // and words after the fifth are ignored. In ui_gap the double space makes word 2 empty, which
    // gives an empty text. In this world the tap, mobile and premium flags hold, while the PC and
    // F2P ones don't.
    const std::map<std::string, std::string> flagTexts = {
        {"ui_hint", "FLAG_TAP ? ui_hint_tap : ui_hint_click"},
        {"ui_pc_only", "FLAG_PC ? ui_hint_click : ui_not_translated"},
        {"ui_tv", "FLAG_TV ? ui_hint_tap : ui_hint_click"},
        {"ui_loose", "FLAG_MOBILE then ui_hint_tap else ui_hint_click"},
        {"ui_f2p", "FLAG_F2P_MOBILE ? ui_hint_tap : ui_hint_click"},
        {"ui_nested", "FLAG_PREMIUM_MOBILE ? ui_hint : ui_hint_click"},
        {"ui_long", "FLAG_PC ? ui_hint_tap : ui_hint_click and more words"},
        {"ui_gap", "FLAG_TAP ?  ui_hint_tap : ui_hint_click"},
    };
    // Takes the texts by value and adds the conditions shared by the languages. insert keeps an
    // entry that is already there, so a language's own text would win over a shared one.
    auto with = [&](std::map<std::string, std::string> texts) {
        texts.insert(flagTexts.begin(), flagTexts.end());
        return texts;
    };
    const std::map<Language, LanguageSheets> sheets = {
        {Language::en, {with({{"ui_hint_tap", "Tap the toy"}, {"ui_hint_click", "Click the toy"},
                              {"ui_name", "Hello [name], meet [name] at [level_order]!"}, {"ui_yes", "Yes, project"}}),
                        {{"ui_yes", "Yes"}, {"ui_no", "No"}}}},
        {Language::de, {with({{"ui_hint_tap", "Tippe auf das Spielzeug"}, {"ui_hint_click", "Klicke auf das Spielzeug"},
                              {"ui_name", "Hallo [name]!"}}),
                        {{"ui_yes", "Ja"}}}},
        {Language::ja, {with({{"ui_hint_tap", "おもちゃをタップ"}, {"ui_hint_click", "おもちゃをクリック"}}), {{"ui_yes", "はい"}}}},
        {Language::th, {with({{"ui_hint_tap", "แตะของเล่น"}, {"ui_hint_click", "คลิกของเล่น"}}), {{"ui_yes", "ใช่"}}}},
    };
    struct Case {
        Language language;
        bool debug;
        std::string key, marker, replacement, text;
    };
    const std::string none;
    // ui_nested takes two steps: the premium flag picks ui_hint, whose tap flag picks ui_hint_tap.
    // ui_pc_only ends at a key without a text, so that key is shown between the signs, not the one
    // asked for. An unknown flag gives an empty text, or an error text in debug mode. A marker is
    // replaced wherever it occurs, but only in its exact casing: "[Name]" changes nothing, and
    // neither does an empty marker.
    const std::vector<Case> cases = {
        {Language::en, false, "ui_hint", none, none, "Tap the toy"},
        {Language::en, false, "  ui_hint\t", none, none, "Tap the toy"},
        {Language::en, false, "ui_pc_only", none, none, "#ui_not_translated#"},
        {Language::en, false, "ui_tv", none, none, ""},
        {Language::en, true, "ui_tv", none, none, "#ERROR: UNKNOWN FLAG#"},
        {Language::en, false, "ui_loose", none, none, "Tap the toy"},
        {Language::en, false, "ui_f2p", none, none, "Click the toy"},
        {Language::en, false, "ui_nested", none, none, "Tap the toy"},
        {Language::en, false, "ui_long", none, none, "Click the toy"},
        {Language::en, false, "ui_gap", none, none, ""},
        {Language::en, false, "ui_yes", none, none, "Yes, project"},
        {Language::en, false, "ui_no", none, none, "No"},
        {Language::en, false, "ui_name", ROOT_LangManager::MARKER_PROFILE, "Mia", "Hello Mia, meet Mia at [level_order]!"},
        {Language::en, false, "ui_name", ROOT_LangManager::MARKER_LEVEL_ORDER, "7", "Hello [name], meet [name] at 7!"},
        {Language::en, false, "ui_name", "", "Mia", "Hello [name], meet [name] at [level_order]!"},
        {Language::en, false, "ui_name", "[Name]", "Mia", "Hello [name], meet [name] at [level_order]!"},
        {Language::de, false, "ui_hint", none, none, "Tippe auf das Spielzeug"},
        {Language::de, false, "ui_f2p", none, none, "Klicke auf das Spielzeug"},
        {Language::de, false, "ui_yes", none, none, "Ja"},
        {Language::de, false, "ui_no", none, none, "#ui_no#"},
        {Language::de, false, "ui_name", ROOT_LangManager::MARKER_PROFILE, "Mia", "Hallo Mia!"},
        {Language::ja, false, "ui_hint", none, none, "おもちゃをタップ"},
        {Language::ja, false, "ui_yes", none, none, "はい"},
        {Language::ja, false, "ui_pc_only", none, none, "#ui_not_translated#"},
        {Language::th, false, "ui_nested", none, none, "แตะของเล่น"},
        {Language::th, false, "ui_yes", none, none, "ใช่"},
        {Language::th, true, "   ", none, none, ""},
    };
    for (const Case& c : cases) {
        const LanguageSheets& language = sheets.at(c.language);
        // Both tables are replaced for each row, so ui_no, found in the English common sheet, is
        // missing again in the German rows.
        lang_->Translations(language.project);
        lang_->CommonTranslations(language.common);
        Root::Reach<Root::Switches>().DebugMode(c.debug);
        EXPECT_EQ(lang_->ReplaceInTranslation(c.key, c.marker, c.replacement), c.text)
            << Root::FUNCTIONS::GetLanguageName(c.language) << " '" << c.key << "' " << c.marker << " debug " << c.debug;
    }
    // The rows with missing keys and the unknown FLAG_TV leave the log empty as well.
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty()) << "well-formed texts report nothing";
}

// Before a table is set, the key itself is read as a condition: FLAG_PC fails, so ui_b is picked
// and, having no text, is marked as missing. Once a table is set, even an empty one, the whole
// string is just a key that isn't found.
TEST_F(LookupSwitches, WithoutTablesAConditionalKeyIsResolvedAndWithTablesItIsAMissingKey) {
    EXPECT_EQ((*lang_)["FLAG_PC ? ui_a : ui_b"], "#ui_b#");
    lang_->Translations({});
    EXPECT_EQ((*lang_)["FLAG_PC ? ui_a : ui_b"], "#FLAG_PC ? ui_a : ui_b#");
    std::string value;
    // The result goes into the second argument and the return value tells whether the text was a
    // condition. The picked key isn't looked up here: value is "ui_a", without missing signs. A
    // plain text is handed back as it is.
    EXPECT_TRUE(lang_->CheckForFlags("FLAG_TAP ? ui_a : ui_b", value));
    EXPECT_EQ(value, "ui_a");
    EXPECT_FALSE(lang_->CheckForFlags("ui_plain", value));
    EXPECT_EQ(value, "ui_plain");
}

// ui_a fails FLAG_PC and goes to ui_b, whose tap flag leads back to ui_a. Without a stop the
// lookup would never end. ui_into_circle isn't part of the circle but runs into it, and it too
// gives an empty text, without missing signs.
TEST_F(LookupSwitches, ConditionalTextsInACircleAreReportedAndStop) {
    lang_->Translations({{"ui_a", "FLAG_PC ? ui_x : ui_b"},
                         {"ui_b", "FLAG_TAP ? ui_a : ui_y"},
                         {"ui_self", "FLAG_TAP ? ui_self : ui_y"},
                         {"ui_into_circle", "FLAG_MOBILE ? ui_b : ui_y"}});
    for (const char* key : {"ui_a", "ui_b", "ui_self", "ui_into_circle"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ((*lang_)[key], "");
    }
    EXPECT_TRUE(Reported("ui_a -> ui_b -> ui_a"));
    // A text that names itself is the shortest circle.
    EXPECT_TRUE(Reported("ui_self -> ui_self"));
    // Each circle is reported once, not on every lookup.
    const size_t reports = Root::ROOT_DebugManager::warningLog().size();
    EXPECT_EQ((*lang_)["ui_a"], "");
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().size(), reports);
}

// What counts is whether the word the flag picks exists. A flag that holds needs word 2, so three
// words are enough; one that fails needs word 4, so "FLAG_PC ? ui_yes :" with words 0 to 3 is too
// short.
TEST_F(LookupSwitches, ConditionalTextsTooShortForTheirFlagAreReportedNotReadPastTheirEnd) {
    lang_->Translations({{"ui_two_words", "FLAG_TAP ?"},
                         {"ui_four_words", "FLAG_PC ? ui_yes :"},
                         {"ui_flag_only", "FLAG_MOBILE"},
                         {"ui_short_but_enough", "FLAG_TAP ? ui_yes"},
                         {"ui_yes", "Yes"}});
    struct Case {
        std::string key;
        bool debug;
        std::string text;
        bool reported;
    };
    // Debug mode changes only the shown text, from empty to an error between the missing signs;
    // the warning is logged either way. One or two words give the format error, four words the
    // length error.
    const std::vector<Case> cases = {
        {"ui_two_words", false, "", true},
        {"ui_two_words", true, "#" + ROOT_LangManager::ERROR_INVALID_FORMAT + "#", true},
        {"ui_four_words", false, "", true},
        {"ui_four_words", true, "#" + ROOT_LangManager::ERROR_INVALID_LENGTH + "#", true},
        {"ui_flag_only", true, "#" + ROOT_LangManager::ERROR_INVALID_FORMAT + "#", true},
        // The word it needs is there: nothing is out of range.
        {"ui_short_but_enough", false, "Yes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (c.debug ? " debug" : ""));
        // Emptied for each row, otherwise the last row, which expects no report, would find the
        // earlier ones.
        Root::ROOT_DebugManager::warningLog().clear();
        lang_->Translations(lang_->translations);  // a reload: the same fault is reported again
        Root::Reach<Root::Switches>().DebugMode(c.debug);
        EXPECT_EQ((*lang_)[c.key], c.text);
        EXPECT_EQ(Reported("too short"), c.reported);
    }
}

}  // namespace
