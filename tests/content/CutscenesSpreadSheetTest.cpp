/*
 * Checks how the cutscene document turns exported JSON sheets into timelines, and how it behaves
 * with a sheet missing, with no id, and as a part of the main spreadsheet. The loading tests write
 * their files to a scratch data folder first, then run the Load routine to its end on a host and
 * read the result. Reports is made just before the load, so its error list starts out empty.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "RoutineHost.h"
#include "content/CutscenesSpreadSheet.h"
#include "content/ROOT_MainSpreadSheet.h"

using namespace Root;
using content_test::Reports;
using content_test::ScratchData;

namespace {

const char* kHeader = R"(["#event", "#delay", "#actor", "#place", "#arg"])";

// The rows go straight after the header, so a non-empty argument must begin with a comma to keep
// the JSON valid.
std::string Export(const std::string& rows) { return std::string(R"({"values": [)") + kHeader + rows + "]}"; }

TEST(CutscenesSpreadSheet, ReadsItsThreeSheetsAsGameCutscenes) {
    content_test::RoutineHost host;
    ScratchData data(host.World(), "cutscenes_three");
    data.Write("scenes_doc/Intro.json", Export(R"(, ["FADEIN", "0"], ["TEXT", "1"])"));
    data.Write("scenes_doc/Outro.json", Export(""));  // the header only
    Reports reports;
    CutscenesSpreadSheet doc("scenes_doc");
    ASSERT_GE(host.RunToEnd(doc.Load()), 0);
    EXPECT_TRUE(doc.IsLoaded());
    ASSERT_NE(doc.IntroSheet, nullptr);
    // Two of the three exported rows: the header row is not counted as data.
    EXPECT_EQ(doc.IntroSheet->data.size(), 2u);
    EXPECT_TRUE(doc.IntroSheet->IsGameCutscene);
    EXPECT_EQ(doc.IntroSheet->cutsceneType, CutsceneType::Intro);
    // Credits.json was never written, yet its sheet object exists and carries its type.
    // Availability has to be asked for; the pointer does not tell it.
    EXPECT_EQ(doc.OutroSheet->cutsceneType, CutsceneType::Outro);
    EXPECT_EQ(doc.CreditsSheet->cutsceneType, CutsceneType::Credits);
    EXPECT_TRUE(doc.IsIntroAvailable());
    // An outro of only a header is no outro: after the last level the credits play.
    EXPECT_FALSE(doc.IsOutroAvailable());
    // The missing credits sheet is reported and counts as not available.
    EXPECT_FALSE(doc.IsCreditsAvailable());
    // Exactly one error, so the header-only outro loads without one. Asserted because the next
    // line indexes the list.
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].find("Credits"), std::string::npos) << reports.Errors()[0];

    EXPECT_EQ(doc.GetTimelineSheetFromCutsceneType(CutsceneType::Intro), doc.IntroSheet.get());
    EXPECT_EQ(doc.GetTimelineSheetFromCutsceneType(CutsceneType::Credits), doc.CreditsSheet.get());
    EXPECT_EQ(doc.GetTimelineSheetFromCutsceneType(CutsceneType::None), nullptr);
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::Credits), "Credits");
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::None), "");
    EXPECT_EQ(doc.Name(), "Cutscenes");
}

TEST(CutscenesSpreadSheet, WithoutAnIdTheGameHasNoCutscenes) {
    CutscenesSpreadSheet doc("");
    doc.PrepareSheets();
    // Null here, while above a sheet whose file is missing still exists.
    EXPECT_EQ(doc.IntroSheet, nullptr);
    EXPECT_FALSE(doc.IsIntroAvailable());
    EXPECT_FALSE(doc.IsOutroAvailable());
    EXPECT_FALSE(doc.IsCreditsAvailable());
    EXPECT_EQ(doc.GetTimelineSheetFromCutsceneType(CutsceneType::Intro), nullptr);
}

TEST(CutscenesSpreadSheet, AMainSpreadSheetWithoutItsRowHasAnEmptyUnloadedOne) {
    content_test::RoutineHost host;
    ScratchData data(host.World(), "cutscenes_none");
    data.CopyFromSample("main");
    // Written after the copy, so that it replaces a sample file of the same name. Its single row
    // names no cutscene document.
    data.Write("main/Spreadsheets.json", R"({"values": [["#id", "#value"], ["TM_Config", "tm_config"]]})");
    Reports reports;
    ROOT_MainSpreadSheet main("main");
    ASSERT_GE(host.RunToEnd(main.Load()), 0);
    ASSERT_NE(main.CutscenesSpreadSheet(), nullptr);
    EXPECT_FALSE(main.CutscenesSpreadSheet()->IsLoaded());
    EXPECT_TRUE(main.CutscenesSpreadSheet()->SpreadsheetId().empty());
    EXPECT_FALSE(main.CutscenesSpreadSheet()->IsIntroAvailable());
}

}  // namespace
