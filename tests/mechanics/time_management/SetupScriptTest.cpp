/*
 * Plays short timeline scripts and checks that set-up rows take effect once even when their block
 * is skipped, and that a row naming an unknown actor is reported while the script goes on. Build
 * turns rows of cells into sheet JSON and initialises the fixture's timeline from it; the events
 * come from the keywords object, which SetUp registers in the mechanics model. Actors are
 * recruited before the script plays, and Frames then moves the world forward.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "framework/ITimeline.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/shell/TimelineEventINITPC.h"
#include "mechanics/time_management/shell/TimelineEventSETUP.h"

namespace tmsetup {
namespace {

using namespace TimeManagement;

// Plays until the test lets it go, counting its plays.
class HoldEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override { ++plays; }
    void NotPlay() override {}
    int plays = 0;
};

// The mechanic's part of the script: INIT_PC through its builder, COUNT as a set-up step that
// counts its runs, HOLD.
class SetupKeywords : public Mechanics::ITimeline {
public:
    void SkipToBreak(bool, bool) override {}
    bool Finished() const override { return true; }
    void OnFinish() override {}
    void OnClear(bool) override {}
    void OnSkip() override {}
    void OnFail(Mechanics::BaseGameplayCore*, bool&, std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override {}
    std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row,
                                                     const std::string&, int) override {
        // Stays null for a keyword that is not handled here, and the caller then gets an empty
        // pointer.
        Root::TimelineEvent* made = nullptr;
        if (row.ev == "INIT_PC") made = TimelineEventINITPC::CreateFromRow(timeline, row);
        if (row.ev == "COUNT") {
            auto* setup = timeline.GetGameObject().AddComponent<TimelineEventSETUP>();
            // The step keeps a pointer to this object, so the keywords must live for as long as
            // the step can run.
            setup->Init([this] { ++counted; });
            made = setup;
        }
        // Records the events in the order they are created, so holds[1] in the tests is the second
        // HOLD row.
        if (row.ev == "HOLD") made = holds.emplace_back(timeline.GetGameObject().AddComponent<HoldEvent>());
        // The object owns the component.
        return made ? std::shared_ptr<Root::TimelineEvent>(made, [](Root::TimelineEvent*) {}) : nullptr;
    }
    void NotFinished() override {}

    int counted = 0;
    std::vector<HoldEvent*> holds;
};

class SetupScriptTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        // The model now points to a member of the test object; the base TearDown clears that
        // pointer before the member goes.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->Timeline.Set(&keywords, nullptr);
    }
    // Rows of event, delay, actor; a script of the level "4_1".
    void Build(const std::vector<Cells>& rows) {
        // Rows may be shorter than this header. Cells are inserted without escaping, so they must
        // not contain quotes or backslashes.
        std::string text = R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"])";
        for (const Cells& r : rows) {
            text += ", [";
            // The first cell gets no comma before it: the cells HOLD and 0 become ["HOLD", "0"].
            for (size_t i = 0; i < r.size(); ++i) text += (i ? ", \"" : "\"") + r[i] + "\"";
            text += "]";
        }
        // Init takes the sheet by reference; the member keeps it alive while the script plays.
        sheet_ = std::make_unique<Root::TimelineSheet>(text + "]}", "4_1");
        timeline->Init(*sheet_);
        launcher->playing.Reset(timeline);
    }
    void Recruit(const std::string& name) {
        SpawnActor(name);
        world->CreateObject("Spawn_" + name)->AddComponent<SpawnPoint>()->spawn.Reset(MakeNode("node_" + name, {}));
    }
    void Frames(int n) {
        // Each frame is an eighth of a second, which a float holds exactly, so six frames are 0.75
        // seconds.
        for (int i = 0; i < n; ++i) world->Step(0.125f);
    }

    SetupKeywords keywords;

private:
    std::unique_ptr<Root::TimelineSheet> sheet_;
};

TEST_F(SetupScriptTest, ASkippedBlockStillSetsUpItsWorkersAndStockOnce) {
    Recruit("Anna");
    // Four rows are expected to give two blocks, with the last HOLD in the second. COUNT has a
    // delay of 5 and is not due when Skip follows Play at once, so its run must come from the
    // skip. CreateEvent compares plain keywords, so the dots must be gone before it is called.
    Build({{"INIT_PC...", "0", "", "Anna"}, {"COUNT...", "5", ""}, {"HOLD", "9", ""}, {"HOLD", "0", ""}});
    ASSERT_EQ(timeline->blocks.size(), 2u);
    timeline->Play(false);
    timeline->Skip();
    EXPECT_NE(launcher->spawned["Anna"]->GetComponent<TM_Operative>(), nullptr);
    EXPECT_EQ(level->operatives[0]->GetGameObject().Name(), "Anna");
    EXPECT_EQ(keywords.counted, 1);

    // Playing on does not run the finished set-ups again.
    Frames(6);
    EXPECT_EQ(keywords.counted, 1);
    EXPECT_EQ(keywords.holds[1]->plays, 1);
    // A second run of INIT_PC could have put Anna into the next worker slot too.
    EXPECT_EQ(level->operatives[1].Get(), nullptr);
}

TEST_F(SetupScriptTest, ARowNamingAnUnknownActorIsReportedAndTheLevelPlaysOn) {
    // Nobody recruits Ghost and no template is added for it, so the row has nothing to work with.
    Build({{"INIT_PC", "0", "", "Ghost"}, {"HOLD", "0", ""}});
    timeline->Play(false);
    Frames(4);
    ASSERT_EQ(keywords.holds.size(), 1u);
    EXPECT_EQ(keywords.holds[0]->plays, 1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors()[0].find("4_1 - Gameplay - "), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("LINE 2: Actor prefab doesn't exist \"Ghost\""), std::string::npos) << Errors()[0];
    // Reported in every build: the log file's warnings hold it too.
    bool logged = false;
    for (const std::string& w : Root::ROOT_DebugManager::warningLog()) logged |= w.find("Ghost") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace tmsetup
