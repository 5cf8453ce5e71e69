/*
 * Feeds small exports, built as text in memory, to the merge config sheets and checks what they
 * keep, what they fall back to and what they report. A sheet parses inside its constructor, so a
 * log capture or a cleared warning log has to be in place before the sheet is built. The damage
 * grows with the fault: an unreadable number quietly becomes a default, an unknown type is warned
 * about but its row stays, a row without an id is dropped with an error, and a missing column
 * leaves the whole sheet empty. Lookups hand back pointers, null when nothing matches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Sheet.h"
#include "engine/core/Log.h"
#include "mechanics/merge/MRG_CoinSheet.h"
#include "mechanics/merge/MRG_EnergyOrbSheet.h"
#include "mechanics/merge/MRG_HierarchiesSheet.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_ProductableItemsSheet.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace {

using namespace Merge;
using MergeTest::Export;
using Rows = std::vector<std::vector<std::string>>;

// The tests' piece rows are plain lists of cells, so each must follow this order: the fifth cell
// is the family, the sixth its level.
const std::vector<std::string> kPiecesHeader = {"#id",        "#name",        "#description",      "#type",
                                                "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"};

// Puts the header in front of the data, which makes it row 1 of the export. The first data row is
// therefore row 2 in any report that names a row number.
std::string PiecesExport(const Rows& data) {
    Rows rows{kPiecesHeader};
    rows.insert(rows.end(), data.begin(), data.end());
    return Export(rows);
}

// Every sheet without one of its columns, and the columns whose report is expected.
struct MissingColumnCase {
    std::string label;
    // Returns the sheet through its base type, so that one loop can run over sheets of different
    // classes.
    std::function<std::unique_ptr<Root::Sheet>(const std::string&)> make;
    std::vector<std::string> header;
    std::vector<std::string> missing;
    // Casts back to the concrete sheet to reach its rows. The cast is unchecked, so it must name
    // the same class that make builds in this case.
    std::function<bool(const Root::Sheet&)> hasRows;
};

TEST(MergeConfigSheets, EachMissingColumnIsReportedAndLeavesItsSheetEmpty) {
    auto pieces = [](const std::string& t) { return std::make_unique<MRG_PiecesSheet>(t, "Merge_Config/Pieces"); };
    auto productable = [](const std::string& t) {
        return std::make_unique<MRG_ProductablePiecesSheet>(t, "Merge_Config/Productable");
    };
    auto orbs = [](const std::string& t) { return std::make_unique<MRG_EnergyOrbSheet>(t, "Merge_Config/EnergyOrb"); };
    auto coins = [](const std::string& t) { return std::make_unique<MRG_CoinSheet>(t, "Merge_Config/Coin"); };
    auto families = [](const std::string& t) { return std::make_unique<MRG_HierarchiesSheet>(t, "Merge_Config/Hierarchies"); };
    // The coin case has a "#ID" column and still expects "#id" to be missing: header names are
    // matched with their case. The orb case also carries "#energy", a column that must not stand
    // in for the absent one.
    const MissingColumnCase cases[] = {
        {"pieces without #softFailPrice", pieces,
         {"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge"},
         {"#softFailPrice"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_PiecesSheet&>(s).AllRows().empty(); }},
        {"pieces without two columns", pieces,
         {"#id", "#name", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"},
         {"#description"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_PiecesSheet&>(s).AllRows().empty(); }},
        {"productable without #lifes and #amount", productable,
         {"#id", "#itemsToProduct", "#produceDuration"},
         {"#amount", "#lifes"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_ProductablePiecesSheet&>(s).AllRows().empty(); }},
        {"orbs without #amount", orbs, {"#id", "#energy"}, {"#amount"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_EnergyOrbSheet&>(s).AllRows().empty(); }},
        {"coins without #id", coins, {"#ID", "#amount"}, {"#id"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_CoinSheet&>(s).AllRows().empty(); }},
        {"families without #art", families, {"#hierarchy", "#displayName", "#labelColor"}, {"#art"},
         [](const Root::Sheet& s) { return !static_cast<const MRG_HierarchiesSheet&>(s).AllRows().empty(); }},
    };
    for (const MissingColumnCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new capture for each case, opened before the sheet is made, so that the checks below
        // look at this case's reports and not at those of the case before.
        engine::LogCapture log;
        // One filled cell for every column present. With a full data row in the export, an empty
        // sheet can be put down to the missing column and not to a lack of data.
        const std::vector<std::string> row(c.header.size(), "apple");
        auto sheet = c.make(Export({c.header, row}));
        EXPECT_FALSE(sheet->IsSheetValid);
        EXPECT_FALSE(c.hasRows(*sheet));
        for (const std::string& column : c.missing) {
            // The wording and the column name are looked for separately, so a sheet may report
            // "#amount" and "#lifes" in one message or in two.
            EXPECT_TRUE(log.Contains("Missing column")) << column;
            EXPECT_TRUE(log.Contains(column)) << column;
        }
    }
}

// The apple row has all its other cells, yet the lookup gives null and not a row with an empty
// art: a lost column costs every family, unlike a lost cell in a short row.
TEST(MergeConfigSheets, WithoutArtNoFamilyIsFound) {
    engine::LogCapture log;
    MRG_HierarchiesSheet sheet(Export({{"#hierarchy", "#displayName", "#labelColor"}, {"apple", "Apples", "FF0000"}}),
                               "Merge_Config/Hierarchies");
    EXPECT_EQ(sheet.GetPieceByHierarchy("apple"), nullptr);
    EXPECT_TRUE(log.Contains("#art"));
}

// Text cells lose their outer blanks, and each inner run of blanks or tabs shrinks to one space: "
// A small\tapple " becomes "A small apple". The price stays text.
TEST(MergeConfigSheets, PiecesRowsAreReadReducedAndAWordLevelIsZero) {
    engine::LogCapture log;
    MRG_PiecesSheet sheet(PiecesExport({
                              {"apple1", "Green  apple", " A small\tapple ", "NORMAL", "apple", "1", "", "5"},
                              {"apple2", "Apple", "", "normal", "apple", "two", "cider", ""},
                          }),
                          "Merge_Config/Pieces");
    ASSERT_TRUE(sheet.IsSheetValid);
    const MergePiecesSheetData* first = sheet.GetMergePiecesSheetDataById("apple1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Green apple");
    EXPECT_EQ(first->description, "A small apple");
    EXPECT_EQ(first->hierarchyLvl, 1);
    EXPECT_EQ(first->softFailPrice, "5");
    const MergePiecesSheetData* second = sheet.GetMergePiecesSheetDataById("apple2");
    ASSERT_NE(second, nullptr);
    // "two" is no number, so the level falls back to the default. The row is kept, and the error
    // count at the end shows that this happens silently.
    EXPECT_EQ(second->hierarchyLvl, MergePiecesSheetData::DEFAULT_HIERARCHY_LEVEL);
    EXPECT_EQ(second->exceptionalMerge, "cider");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Three rows with two different ids give two entries. The later apple1 overwrites the content, so
// the name is "Second", but the entry keeps its first position ahead of pear1.
TEST(MergeConfigSheets, ARepeatedIdStandsInTheEarlierRowsPlace) {
    MRG_PiecesSheet sheet(PiecesExport({
                              {"apple1", "First", "", "NORMAL", "apple", "1", "", ""},
                              {"pear1", "Pear", "", "NORMAL", "pear", "1", "", ""},
                              {"apple1", "Second", "", "NORMAL", "apple", "1", "", ""},
                          }),
                          "Merge_Config/Pieces");
    ASSERT_EQ(sheet.AllRows().size(), 2u);
    EXPECT_EQ(sheet.AllRows().begin()->first, "apple1");
    EXPECT_EQ(sheet.AllRows().begin()->second.name, "Second");
    EXPECT_EQ((sheet.AllRows().begin() + 1)->first, "pear1");
}

// An id made of blanks counts as no id. Such a row is an error if its other cells are filled,
// while a row that is empty throughout is just a gap.
TEST(MergeConfigSheets, ARowWithoutIdIsReportedWithItsNumberAndTheNextRowsAreRead) {
    engine::LogCapture log;
    MRG_PiecesSheet sheet(PiecesExport({
                              {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""},
                              {"", "", "", "", "", "", "", ""},  // a gap: skipped without a word
                              {" ", "Nameless", "", "NORMAL", "apple", "2", "", ""},
                              {"apple3", "Apple", "", "NORMAL", "apple", "3", "", ""},
                          }),
                          "Merge_Config/Pieces");
    // The gap still counts in the numbering: header 1, apple1 2, gap 3, the nameless row 4. The
    // number thus points at the row as it stands in the export.
    EXPECT_TRUE(log.Contains("Couldn't read PiecesSheet row (4): ", engine::LogLevel::Error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(sheet.AllRows().size(), 2u);
    EXPECT_NE(sheet.GetMergePiecesSheetDataById("apple3"), nullptr);
}

// The rows mix "Apple" with "apple" and "NORMAL" with "normal" on purpose, and two types share the
// apple family, so a lookup has to fold case and yet keep the types apart.
TEST(MergeConfigSheets, FamilyLookupsIgnoreCaseAndIdLookupsDoNot) {
    MRG_PiecesSheet sheet(PiecesExport({
                              {"seed", "Seed", "", "NORMAL", "apple", "0", "", ""},
                              {"apple1", "Apple", "", "NORMAL", "Apple", "1", "", ""},
                              {"apple2", "Apple", "", "normal", "apple", "2", "", ""},
                              {"appleBox", "Box", "", "PILE", "apple", "2", "", ""},
                              {"appleCrate", "Crate", "", "PILE", "apple", "3", "", ""},
                              {"lonely", "Lonely", "", "NORMAL", "lonely", "0", "", ""},
                          }),
                          "Merge_Config/Pieces");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("Apple1"), nullptr);
    // apple2 and appleBox are both apple at level 2; the type alone decides between them.
    const MergePiecesSheetData* found = sheet.GetMergePiecesSheetDataByTypeAndHierarchy("Normal", "APPLE", 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, "apple2");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("PILE", "apple", 2)->id, "appleBox");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("NORMAL", "apple", 7), nullptr);

    // The level passed in is that of the current piece: 1 asks for the piece at level 2.
    EXPECT_EQ(sheet.GetNextPieceInHierarchy("NORMAL", "apple", 1)->id, "apple2");
    // At the family's top the next piece is the piece itself.
    EXPECT_EQ(sheet.GetNextPieceInHierarchy("NORMAL", "apple", 2)->id, "apple2");

    struct LastCase {
        std::string type, hierarchy;
        int level;
        bool last;
    };
    // Type and hierarchy together make up a family here. PILE at level 2 is followed by appleCrate
    // at 3, so it is not last; nothing follows level 3, so that one is.
    const LastCase last[] = {
        {"NORMAL", "apple", 0, false},   // level 0 is never last
        {"NORMAL", "lonely", 0, false},  // not even without a level-1 row
        {"NORMAL", "apple", 1, false},
        {"NORMAL", "apple", 2, true},  // the pile of level 3 is of another family
        {"nOrMaL", "APPLE", 2, true},
        {"PILE", "apple", 2, false},
        {"PILE", "apple", 3, true},
    };
    for (const LastCase& c : last)
        EXPECT_EQ(sheet.IsLastInHierarchy(c.type, c.hierarchy, c.level), c.last)
            << c.type << " " << c.hierarchy << " " << c.level;
}

// Item lists split at blanks and line breaks, with a run of them taken as one separator, and
// "pear1(3)" stays a single entry. An amount is kept as text, which is why "1-2" survives.
TEST(MergeConfigSheets, ProductableCellsReadAsNumbersListsAndDefaults) {
    engine::LogCapture log;
    MRG_ProductablePiecesSheet sheet(Export({{"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
                                             {"basket", "apple1 pear1(3)", "0", "1-2", ""},
                                             {"tree", "apple1\napple2  pear1", "2.5", "2", "0"},
                                             {"crate", "", "soon", "3", "many"},
                                             {"wand", "orb1", "-1", "1", "4"}}),
                                     "Merge_Config/Productable");
    ASSERT_TRUE(sheet.IsSheetValid);
    struct Expected {
        std::string id;
        std::vector<std::string> items;
        float duration;
        std::string amount;
        int lifes;
    };
    // An empty or unreadable lifes cell gives the default, but a written "0" stays 0, so the two
    // must not be merged. The duration "soon" reads as 0, while "-1" comes through with its sign.
    const Expected expected[] = {
        {"basket", {"apple1", "pear1(3)"}, 0.0f, "1-2", MRG_ProductablePiecesSheetData::DEFAULT_LIFES_AMOUNT},
        {"tree", {"apple1", "apple2", "pear1"}, 2.5f, "2", 0},
        {"crate", {}, 0.0f, "3", MRG_ProductablePiecesSheetData::DEFAULT_LIFES_AMOUNT},
        {"wand", {"orb1"}, -1.0f, "1", 4},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const MRG_ProductablePiecesSheetData* row = sheet.GetPieceById(e.id);
        // Has to be an assertion that stops the test, since the checks below read through the
        // pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->itemsToProduct, e.items);
        EXPECT_FLOAT_EQ(row->produceDuration, e.duration);
        EXPECT_EQ(row->amount, e.amount);
        EXPECT_EQ(row->lifes, e.lifes);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Changes a plain number and the list on the copy, because a list shared with the sheet would let
// one producer's changes leak into the configuration. The sheet must still show 3 lifes and two
// items.
TEST(MergeConfigSheets, AProducersCloneKeepsItsOwnList) {
    MRG_ProductablePiecesSheet sheet(Export({{"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
                                             {"basket", "apple1 pear1", "0", "1", "3"}}),
                                     "Merge_Config/Productable");
    MRG_ProductablePiecesSheetData copy = sheet.GetPieceById("basket")->Clone();
    copy.lifes = 2;
    copy.itemsToProduct.push_back("orb1");
    EXPECT_EQ(sheet.GetPieceById("basket")->lifes, 3);
    EXPECT_EQ(sheet.GetPieceById("basket")->itemsToProduct.size(), 2u);
}

// The whole cell has to be an integer: "2.5" gives 0 and not 2, just like "five" and an empty
// cell. None of them is logged as an error.
TEST(MergeConfigSheets, AmountsThatAreNoIntegerAreZero) {
    engine::LogCapture log;
    MRG_EnergyOrbSheet orbs(Export({{"#id", "#amount"}, {"orb1", "5"}, {"orb2", "five"}, {"orb3", "2.5"}}),
                            "Merge_Config/EnergyOrb");
    // The amount column stands before the id here, so this also holds the sheet to finding columns
    // by header name and not by position.
    MRG_CoinSheet coins(Export({{"#amount", "#id"}, {"10", "coin1"}, {"", "coin2"}}), "Merge_Config/Coin");
    EXPECT_EQ(orbs.GetPieceById("orb1")->amount, 5);
    EXPECT_EQ(orbs.GetPieceById("orb2")->amount, 0);
    EXPECT_EQ(orbs.GetPieceById("orb3")->amount, 0);
    EXPECT_EQ(orbs.GetPieceById("Orb1"), nullptr);
    EXPECT_EQ(coins.GetPieceById("coin1")->amount, 10);
    EXPECT_EQ(coins.GetPieceById("coin2")->amount, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The pear row ends after two of four cells. The cells it lacks read as empty strings and the
// family can still be found.
TEST(MergeConfigSheets, FamiliesAreFoundIgnoringCaseAndShortRowsReadEmpty) {
    MRG_HierarchiesSheet sheet(Export({{"#hierarchy", "#displayName", "#labelColor", "#art"},
                                       {"apple", "apples", "C0392B", "apple_art"},
                                       {"pear", "pears"}}),
                               "Merge_Config/Hierarchies");
    const MRG_HierarchiesSheetData* apple = sheet.GetPieceByHierarchy("APPLE");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->labelColor, "C0392B");
    const MRG_HierarchiesSheetData* pear = sheet.GetPieceByHierarchy("Pear");
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->labelColor, "");
    EXPECT_EQ(pear->art, "");
    EXPECT_EQ(sheet.GetPieceByHierarchy("plum"), nullptr);
}

TEST(MergeConfigSheets, AnUnknownTypeIsReportedAndItsRowKept) {
    engine::LogCapture log;
    // The warning log is static and outlives a test, so leftovers from earlier ones would upset
    // the count of exactly one below.
    Root::ROOT_DebugManager::warningLog().clear();
    MRG_PiecesSheet sheet(PiecesExport({
                              {"apple1", "Apple", "", "normal", "apple", "1", "", ""},
                              {"plum1", "Plum", "", "FRUIT", "plum", "1", "", ""},
                              {"orb1", "Orb", "", "energyorb", "orb", "1", "", ""},
                          }),
                          "Merge_Config/Pieces");
    EXPECT_TRUE(MergeTest::Warned("Merge_Config/Pieces : Unknown piece type (row 3) \"FRUIT\""));
    // A single warning also means that "normal" and "energyorb" passed as known types although
    // they are in lower case.
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().size(), 1u);
    ASSERT_NE(sheet.GetMergePiecesSheetDataById("plum1"), nullptr);
    // The type stays as it was written in the cell; it is not replaced by a default.
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("plum1")->type, "FRUIT");
}

}  // namespace
