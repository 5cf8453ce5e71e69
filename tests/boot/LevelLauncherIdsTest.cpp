/*
 * Checks how the level launcher takes a content id apart, which ids it refuses and what it holds
 * afterwards. An id is either a level, as location, number and an optional flag letter, or the
 * exact name of a game cutscene. Most tests first give the launcher a valid level, so that a
 * refused or blank id can be seen to leave it unchanged. No level is started; only the id fields,
 * the error log and the mechanic's connection are read.
 */
#include "LevelLauncherTestSupport.h"

namespace {

using coretest::LevelLauncherFixture;
using Root::ROOT_LevelLauncher;

class LevelLauncherIdsTest : public LevelLauncherFixture {};

// One id and everything the launcher must report after it. For a refused id the expected values
// are those of 2_7.
struct IdCase {
    const char* id;
    bool accepted;
    // What the launcher holds afterwards; it held the level 2_7 before.
    const char* levelID;
    // Differs from levelID only for cutscenes: "Intro" becomes the content id while the level id
    // goes empty.
    const char* contentID;
    // Parsed as numbers, so "1_05" gives level 5 although the ids keep their text with the zero. A
    // part too large for an int, as in "99999999999_1", makes the whole id refused.
    int location, level;
    // Kept with its underscore and in the case it was written. The level name is the number
    // followed by these flags, so "3_12_D" gives "12_D".
    const char* flags;
    const char* levelName;
};

TEST_F(LevelLauncherIdsTest, ContentIdsAreSplitOrRefusedWithoutTouchingTheHeldLevel) {
    const std::vector<IdCase> cases = {
        {"1_05", true, "1_05", "1_05", 1, 5, "", "5"},
        {"3_12", true, "3_12", "3_12", 3, 12, "", "12"},
        {"3_12_D", true, "3_12_D", "3_12_D", 3, 12, "_D", "12_D"},
        {"3_12_d", true, "3_12_d", "3_12_d", 3, 12, "_d", "12_d"},
        // Not level ids: nothing changes, and nothing else is played under their name.
        {"3_12_", false, "2_7", "2_7", 2, 7, "", "7"},
        {"3_12_d1", false, "2_7", "2_7", 2, 7, "", "7"},
        {"3_x", false, "2_7", "2_7", 2, 7, "", "7"},
        {"12", false, "2_7", "2_7", 2, 7, "", "7"},
        {"intro", false, "2_7", "2_7", 2, 7, "", "7"},
        {"99999999999_1", false, "2_7", "2_7", 2, 7, "", "7"},
        {"   ", false, "2_7", "2_7", 2, 7, "", "7"},
        {"", false, "2_7", "2_7", 2, 7, "", "7"},
        // A game cutscene: no level id, the numbers of the last level stay.
        {"Intro", true, "", "Intro", 2, 7, "", "7"},
        {"Credits", true, "", "Credits", 2, 7, "", "7"},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(std::string("id \"") + c.id + "\"");
        // Clearing and setting 2_7 again gives each case the same start; otherwise an accepted id
        // would become the held level of the next case.
        launcher_->ClearCurrentContentIDs();
        ASSERT_TRUE(launcher_->TrySetIDs("2_7"));
        EXPECT_EQ(launcher_->TrySetIDs(c.id), c.accepted);
        EXPECT_EQ(launcher_->LevelID(), c.levelID);
        EXPECT_EQ(launcher_->ContentID(), c.contentID);
        EXPECT_EQ(launcher_->LocationNo, c.location);
        EXPECT_EQ(launcher_->LevelNo, c.level);
        EXPECT_EQ(launcher_->LevelFlags, c.flags);
        EXPECT_EQ(launcher_->LevelName(), c.levelName);
        // The static check must agree with TrySetIDs on each id, as it can be asked without a
        // launcher.
        EXPECT_EQ(ROOT_LevelLauncher::IsContentID(c.id), c.accepted);
    }
}

TEST_F(LevelLauncherIdsTest, GameCutscenesAreNamedExactly) {
    for (const char* id : {"Intro", "Outro", "Credits"}) EXPECT_TRUE(ROOT_LevelLauncher::IsContentCutscene(id)) << id;
    // Neither case nor surrounding spaces are forgiven, and a level id is not a cutscene.
    for (const char* id : {"intro", "OUTRO", "Credits ", "", "1_1"})
        EXPECT_FALSE(ROOT_LevelLauncher::IsContentCutscene(id)) << id;
}

TEST_F(LevelLauncherIdsTest, ARefusedIdIsReported) {
    launcher_->TrySetIDs("3_x");
    ASSERT_FALSE(Root::ROOT_DebugManager::errorLog().empty());
    // Reads the newest entry only, so earlier errors in the shared log do not matter.
    EXPECT_NE(Root::ROOT_DebugManager::errorLog().back().find("3_x"), std::string::npos);
}

TEST_F(LevelLauncherIdsTest, ABlankIdEndsUpdateDataWithEverythingUnchanged) {
    ASSERT_TRUE(launcher_->TrySetIDs("2_7"));
    ConnectMechanic();
    // No step is run after this, so the routine has to give up on the blank id in its very first
    // run, before it touches the ids or the mechanic.
    launcher_->StartRoutine(launcher_->UpdateData(" \t", true));
    EXPECT_EQ(launcher_->ContentID(), "2_7");
    EXPECT_TRUE(Mechanics::MechanicsConnector::IsMechanicConnected()) << "the mechanic is not changed either";
}

TEST_F(LevelLauncherIdsTest, LeavingEmptiesTheIds) {
    ASSERT_TRUE(launcher_->TrySetIDs("3_12_d"));
    launcher_->ClearCurrentContentIDs();
    EXPECT_EQ(launcher_->LevelID(), "");
    EXPECT_EQ(launcher_->ContentID(), "");
    // The numbers go to -1 and not 0, which tells "no level" apart from a parsed number.
    EXPECT_EQ(launcher_->LocationNo, -1);
    EXPECT_EQ(launcher_->LevelNo, -1);
    EXPECT_EQ(launcher_->LevelFlags, "");
    EXPECT_FALSE(launcher_->IsDuringContent());
}

}  // namespace
