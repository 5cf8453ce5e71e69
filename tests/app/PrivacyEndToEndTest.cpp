// The privacy question on a fresh save, as a new player meets it: the policy is asked before
// anything else, the first profile's name only after it is accepted, and a later start on the
// same save asks neither again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/SettingsStore.h"
#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;
using testsupport::PlayInto;

size_t Count(const std::vector<LogLine>& lines, const std::vector<std::string>& cells) {
    size_t count = 0;
    for (size_t i = FindLine(lines, cells); i < lines.size(); i = FindLine(lines, cells, i + 1)) ++count;
    return count;
}

size_t ErrorLines(const std::vector<LogLine>& lines) {
    size_t errors = 0;
    for (const LogLine& line : lines) errors += line.size() > 1 && line[1] == "Error";
    return errors;
}

TEST(PrivacyEndToEnd, AFreshSaveIsAskedThePolicyFirstAndTheAcceptanceIsKeptForTheNextStart) {
    testsupport::TempFolder folder("privacy-e2e");
    const fs::path first = folder.Path() / "first";
    const Played asked = PlayInto(first, "--frames 1200", std::string(testsupport::kFreshSavePreamble) + "wait 2\n");
    ASSERT_EQ(asked.run.status, 0) << asked.run.output;
    const auto& lines = asked.lines;
    const size_t none = lines.size();

    const size_t shown = FindLine(lines, {"Popup show.", "PrivacyPolicyPopup"});
    const size_t accepted = FindLine(lines, {"Button clicked", "PrivacyAcceptButton"}, shown);
    ASSERT_LT(shown, none) << "the policy was not asked";
    ASSERT_LT(accepted, none) << "the accept button took no tap";
    EXPECT_EQ(Count(lines, {"Popup show.", "PrivacyPolicyPopup"}), 1u);
    EXPECT_LT(FindLine(lines, {"Popup hide.", "PrivacyPolicyPopup"}, shown), none);
    // The name is asked only once the policy is accepted.
    const size_t naming = FindLine(lines, {"Popup show.", "NewProfilePopup"});
    ASSERT_LT(naming, none);
    EXPECT_GT(naming, shown);
    EXPECT_LT(FindLine(lines, {"Button clicked", "NewProfileOkButton"}, naming), none);
    EXPECT_EQ(ErrorLines(lines), 0u);

    engine::SettingsStore store;
    ASSERT_TRUE(store.Open(first / "save"));
    EXPECT_EQ(store.GetInt("PRIVACY_POLISY", 0), 1) << "the acceptance was not stored";
    store.Close();

    // The same save started again: the menu is up, with no question.
    const fs::path again = folder.Path() / "again";
    fs::create_directories(again);
    fs::copy(first / "save", again / "save", fs::copy_options::recursive);
    fs::remove_all(again / "save" / "log");
    const Played later = PlayInto(again, "--frames 1800", std::string(testsupport::kFreshSavePreamble) + "click PlayButton\nwait 1\n");
    ASSERT_EQ(later.run.status, 0) << later.run.output;
    EXPECT_LT(FindLine(later.lines, {"Menu shown", "MainMenuRoot"}), later.lines.size());
    EXPECT_EQ(FindLine(later.lines, {"Popup show.", "PrivacyPolicyPopup"}), later.lines.size());
    EXPECT_EQ(FindLine(later.lines, {"Popup show.", "NewProfilePopup"}), later.lines.size());
    EXPECT_NE(later.run.output.find("no \"PrivacyAcceptButton\" to click; skipped"), std::string::npos) << later.run.output;
    EXPECT_LT(FindLine(later.lines, {"Button clicked", "PlayButton"}), later.lines.size()) << "the menu's Play was not there";
    EXPECT_EQ(ErrorLines(later.lines), 0u);
}

}  // namespace
