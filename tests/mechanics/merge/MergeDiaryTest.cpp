/*
 * Checks how the diary manager turns the Pieces and Hierarchies rows, together with the seen items
 * of the selected profile slot, into diary records. The fixture puts a four-piece configuration in
 * the merge model and adds the manager without starting it; a test then seeds seen items where it
 * needs them, calls Build and reads the records back. The seeding has to come first, because the
 * saved states are read while the diary is built. After a slot switch the records change only once
 * the hub has announced it.
 */
#include <memory>
#include <string>
#include <vector>

#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_HierarchiesSheet.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "progress/ROOT_Slot.h"

namespace {

// The diary over a small configuration: the pear family's first piece comes before the
// apples' in the Pieces sheet, while the Hierarchies sheet lists the apples first.
class MergeDiaryTest : public merge_test::MergeLevelFixture {
protected:
    // The configuration is in the model before the manager is added, and Init is left to Build so
    // that a test can still fill the profile.
    void SetUp() override {
        MergeLevelFixture::SetUp();
        auto config = std::make_shared<Merge::MRG_ConfigSpreadsheet>("merge-config");
        // apple2 stands above apple1 here, so a diary that merely kept the sheet's order would
        // list the apples wrongly.
        config->Set(std::make_unique<Merge::MRG_PiecesSheet>(
            MergeTest::Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                                "#softFailPrice"},
                               {"pear1", "Pear", "A pear", "NORMAL", "pear", "1", "", ""},
                               {"apple2", "Apples", "Two apples", "NORMAL", "apple", "2", "", ""},
                               {"apple1", "Apple", "An apple", "NORMAL", "Apple", "1", "", ""},
                               {"crabapple", "Crab apple", "Sour", "NORMAL", "apple", "2", "", ""}}),
            "Pieces"));
        config->Set(std::make_unique<Merge::MRG_HierarchiesSheet>(
            MergeTest::Export({{"#hierarchy", "#displayName", "#labelColor", "#art"},
                               {"apple", "APPLES", "FF0000", ""},
                               {"pear", "pears", "00FF00", ""}}),
            "Hierarchies"));
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE)->ConfigSpreadsheet = config;
        diary = world->CreateObject("Diary")->AddComponent<Merge::MRG_DiaryManager>();
    }

    // The three steps after Init give anything it leaves to later frames time to run before a test
    // reads the records.
    void Build() {
        diary->Init();
        for (int i = 0; i < 3; ++i) world->Step(1.0f / 60.0f);
    }

    // An id without a record makes at() throw, so a misspelt id fails the test instead of passing
    // for a locked piece.
    Merge::MRG_DiaryItemState State(const std::string& id) const { return diary->DiaryItems().at(id).state; }
    const Root::ROOT_Slot& Slot(int index) const { return *profile->Slots().at(static_cast<size_t>(index)); }

    Merge::MRG_DiaryManager* diary = nullptr;
};

using State = Merge::MRG_DiaryItemState;

TEST_F(MergeDiaryTest, TheSavedStatesAreReadInAnyCaseAndANewPieceIsWrittenToTheSlotOnce) {
    profile->AddSeenItem("apple1", "visible");
    profile->AddSeenItem("pear1", "Unlock");
    profile->AddSeenItem("gone", "UNLOCK");      // not a piece any more
    profile->AddSeenItem("apple2", "sparkling");  // names no state
    Build();
    EXPECT_EQ(State("apple1"), State::VISIBLE);
    EXPECT_EQ(State("pear1"), State::UNLOCK);
    // Text that names no state counts the same as no entry at all: the piece stays locked.
    EXPECT_EQ(State("apple2"), State::LOCK);
    EXPECT_EQ(diary->DiaryItems().count("gone"), 0u);
    // pear1 alone accounts for this: apple1 has been looked at, and the entry for "gone" has no
    // record to count.
    EXPECT_TRUE(diary->AnyUnlocked());

    diary->UnlockDiaryItem("crabapple", "apple");
    EXPECT_EQ(State("crabapple"), State::UNLOCK);
    EXPECT_EQ(profile->SelectedSlot()->seenItems.at("crabapple"), "UNLOCK");
    // Met before or looked at: nothing changes and nothing is written.
    const size_t entries = profile->SelectedSlot()->seenItems.size();
    diary->UnlockDiaryItem("apple1", "apple");
    diary->UnlockDiaryItem("crabapple", "apple");
    EXPECT_EQ(State("apple1"), State::VISIBLE);
    EXPECT_EQ(profile->SelectedSlot()->seenItems.size(), entries);
    // Overwriting an existing key would leave the size unchanged, so the text is compared too:
    // still lower case, it was not rewritten as "VISIBLE".
    EXPECT_EQ(profile->SelectedSlot()->seenItems.at("apple1"), "visible");
}

TEST_F(MergeDiaryTest, TheDiaryFollowsTheSelectedSlot) {
    profile->AddSeenItem("apple1", "UNLOCK");
    profile->Save(false);  // a slot's entries reach the store with the profile's saves
    Build();
    ASSERT_EQ(State("apple1"), State::UNLOCK);

    profile->AddSlot("Second");
    profile->SelectSlot(profile->SlotsCount() - 1);
    hub->OnPlayerProfileChanged();  // as the profile popups announce a switch
    // No Build and no frame come between the announcement and this check, so the records must be
    // renewed within that call.
    EXPECT_EQ(State("apple1"), State::LOCK);
    EXPECT_FALSE(diary->AnyUnlocked());

    diary->UnlockDiaryItem("pear1", "pear");
    EXPECT_EQ(profile->SelectedSlot()->seenItems.at("pear1"), "UNLOCK");
    // The unlock went to the selected slot alone; the first slot has no entry for pear1.
    EXPECT_EQ(Slot(0).seenItems.count("pear1"), 0u);

    profile->Save(false);
    profile->SelectSlot(0);
    hub->OnPlayerProfileChanged();
    EXPECT_EQ(State("apple1"), State::UNLOCK);
    EXPECT_EQ(State("pear1"), State::LOCK);
}

TEST_F(MergeDiaryTest, TabsComeInTheOrderOfThePiecesAndEachTabByLevelKeepingTheSheetsOrder) {
    Build();
    std::vector<std::string> tabs;
    for (const Merge::MRG_HierarchiesSheetData* h : diary->GetAllHierarchies()) tabs.push_back(h->hierarchy);
    EXPECT_EQ(tabs, (std::vector<std::string>{"pear", "apple"}));
    std::vector<std::string> apples;
    // By level the sheet's apple2 (2), apple1 (1), crabapple (2) become apple1, apple2, crabapple:
    // the two of level 2 keep their sheet order.
    for (const Merge::MRG_DiaryData* record : diary->GetDiaryItemsByHierarchy("apple")) apples.push_back(record->id);
    // "Apple" finds the apples' row ignoring case; apple2 and crabapple share level 2.
    EXPECT_EQ(apples, (std::vector<std::string>{"apple1", "apple2", "crabapple"}));
    // The piece's row says "Apple", yet the record shows "apple", as the Hierarchies row spells
    // it.
    EXPECT_EQ(diary->DiaryItems().at("apple1").ToString(),
              "name: Apple, description: An apple, hierarchy: apple, hierarchyVisible: APPLES, hierarchyLvl: 1, state: LOCK");
}

}  // namespace
