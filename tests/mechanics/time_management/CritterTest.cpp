/*
 * Checks single critters that come out of a hole and go back in, and the set that decides whose
 * turn it is. A critter's state is its visible flag together with its picture, hole and tap area,
 * switched either directly or by animation events. The set collects the active critters, keeps the
 * enabled ones and a current one, and moves through hidden and shown times as CritterUpdate is
 * called. InitCritters comes first; CritterSetup can then change the choice, and collecting a
 * critter stops the cycle until OnClear. Time passes in fixed steps, so the expected results are
 * counted in steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_Critters.h"
#include "progress/ProgressFixture.h"
#include "ui/SkinTypes.h"

namespace {

using TimeManagement::Critter;
using TimeManagement::TM_Critters;

// Critters in a time-management level: each a hole with the critter's picture and hole as
// children and a tap area; no animator, so shows and hides happen at once.
class CritterTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // The current mechanic has to be set before a critter is created, because a critter added
        // under another mechanic switches its parent object off.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // A fixed seed makes random draws from this world repeat from run to run.
        engine::Random::Of(engine::World::Current()).Seed(7);
        level = world->CreateObject("critters");
    }
    void TearDown() override {
        // The current mechanic is kept outside the fixture, so it is put back to NONE to keep it
        // from reaching the next test.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        ProgressFixture::TearDown();
    }

    // Init is not called here: a test calls it itself or leaves it to InitCritters. The picture
    // and the hole are children, so they go away with the critter's object.
    Critter* MakeCritter(const std::string& name) {
        engine::GameObject* object = world->CreateObject(name, level);
        object->AddComponent<engine::BoxCollider2D>();
        auto* critter = object->AddComponent<Critter>();
        critter->critter.Reset(world->CreateObject(name + "_picture", object));
        critter->hole.Reset(world->CreateObject(name + "_hole", object));
        return critter;
    }
    // The hole is left out of this check because a critter with showHole off can be out without
    // one; being in, by contrast, requires the hole to be hidden too.
    static bool Out(const Critter* c) {
        return c->visible && c->critter->ActiveSelf() && c->GetComponent<engine::BoxCollider2D>()->Enabled();
    }
    static bool In(const Critter* c) {
        return !c->visible && !c->critter->ActiveSelf() && !c->hole->ActiveSelf() &&
               !c->GetComponent<engine::BoxCollider2D>()->Enabled();
    }
    // Seconds of the cycle in steps of 0.25 s; which critter is out after each step.
    std::vector<std::string> Run(TM_Critters& set, float seconds, float showTime = 2, float hideTime = 3) {
        std::vector<std::string> out;
        // 0.25 is exact in binary, so the sum does not drift and the number of steps is seconds
        // times 4: 10 s gives exactly 40 entries.
        for (float t = 0; t < seconds; t += 0.25f) {
            set.CritterUpdate(0.25f, showTime, hideTime);
            std::string shown;
            // Names are joined without a separator, so two critters out at once would give
            // "molerat" and break the comparison with a single name.
            for (const auto& c : set._critters)
                if (c->visible) shown += c->GetGameObject().Name();
            out.push_back(shown);
        }
        return out;
    }

    engine::GameObject* level = nullptr;
};

TEST_F(CritterTest, InitHidesAtOnceAndTakesItsTapArea) {
    Critter* critter = MakeCritter("mole");
    // The picture is switched on beforehand so that Init has something to hide.
    critter->critter->SetActive(true);
    critter->Init();
    EXPECT_TRUE(In(critter));
    EXPECT_EQ(critter->_collider.Get(), critter->GetComponent<engine::BoxCollider2D>());
}

TEST_F(CritterTest, ShowComesOutOnlyWhenNotBlockedOrInstant) {
    struct Case {
        bool show, blocked, instant, out;
    };
    // The table comes down to one rule: out when instant, or when show is set and not blocked.
    // Instant wins even over show being false, as the fourth row has it.
    const Case cases[] = {
        {true, false, false, true},  {true, true, false, false}, {true, true, true, true},
        {false, false, true, true},  {false, false, false, false}, {false, true, false, false},
    };
    for (const Case& c : cases) {
        Critter* critter = MakeCritter("mole");
        critter->Init();
        critter->showBlocked = c.blocked;
        critter->Show(c.show, false, c.instant);
        EXPECT_EQ(Out(critter), c.out) << "show " << c.show << " blocked " << c.blocked << " instant " << c.instant;
        EXPECT_EQ(critter->hole->ActiveSelf(), c.out);
        if (c.out) {
            critter->Show(false, true, false);  // no animator: hides at once even when asked to animate
            EXPECT_TRUE(In(critter));
        }
        // Each case gets a new critter, so a block or a visible state does not carry over to the
        // next row.
        world->Destroy(&critter->GetGameObject());
    }
}

TEST_F(CritterTest, HoleStaysHiddenWhenNotShown) {
    Critter* critter = MakeCritter("mole");
    critter->showHole = false;
    critter->Init();
    critter->Show(true, false, false);
    EXPECT_TRUE(Out(critter));
    EXPECT_FALSE(critter->hole->ActiveSelf());
}

TEST_F(CritterTest, AnimationEventsShowAndHideByName) {
    Critter* critter = MakeCritter("mole");
    critter->Init();
    // The picture appears at the start of the show clip and disappears at the end of the hide
    // clip, so both clips play with the critter in view.
    engine::SendAnimationEvent(critter->GetGameObject(), {"OnShowAnimationStart"});
    EXPECT_TRUE(Out(critter));
    engine::SendAnimationEvent(critter->GetGameObject(), {"OnHideAnimationEnd"});
    EXPECT_TRUE(In(critter));
    critter->Show(true, false, false);
    // Switching off input disables the tap area only; the critter stays in view but can't be
    // tapped.
    critter->TurnOffInput();
    EXPECT_TRUE(critter->visible);
    EXPECT_FALSE(critter->GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(CritterTest, AnAnimatedShowOrHideWaitsForItsClip) {
    Critter* critter = MakeCritter("mole");
    auto* animator = critter->GetGameObject().AddComponent<engine::Animator>();
    // The controller knows both triggers but has a single state and no clips, so the test sends
    // the clip events itself.
    animator->SetController(engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "critter_show_trigger", "type": "trigger"}, {"name": "critter_hide_trigger", "type": "trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "Hidden"}]}]})", "critter"));
    critter->critter->SetActive(true);
    critter->Init();
    EXPECT_TRUE(In(critter));  // the level's start hides at once

    critter->Show(true, true, false);
    // With an animator, an animated Show changes nothing yet; the critter comes out when the event
    // arrives. Hiding works the same way below.
    EXPECT_TRUE(In(critter));
    engine::SendAnimationEvent(critter->GetGameObject(), {"OnShowAnimationStart"});
    EXPECT_TRUE(Out(critter));
    critter->Show(false, true, false);
    EXPECT_TRUE(Out(critter));
    engine::SendAnimationEvent(critter->GetGameObject(), {"OnHideAnimationEnd"});
    EXPECT_TRUE(In(critter));
    // Passing false for the second argument skips the wait, even though an animator is present.
    critter->Show(true, false, false);
    EXPECT_TRUE(Out(critter));
}

TEST_F(CritterTest, OutsideTimeManagementTheHoleGoesAway) {
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    // Creating the critter is enough to trigger this, with no Init or frame in between, and it is
    // the parent that gets switched off, not just the critter.
    MakeCritter("mole");
    EXPECT_FALSE(level->ActiveSelf());

    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    engine::GameObject* other = world->CreateObject("other_critters");
    world->CreateObject("rat", other)->AddComponent<Critter>();
    EXPECT_TRUE(other->ActiveSelf());
}

TEST_F(CritterTest, InitCrittersTakesActiveOnesAndEnablesTheSheetsNames) {
    Critter* mole = MakeCritter("mole");
    Critter* rat = MakeCritter("rat");
    Critter* off = MakeCritter("bat");
    // An inactive object is not collected, so naming "bat" in the sheet has no effect: of the two
    // names only the rat ends up enabled.
    off->GetGameObject().SetActive(false);
    // The mole is brought out although the sheet does not name it, to show that InitCritters hides
    // the collected critters whether enabled or not.
    mole->Show(true, false, true);

    TM_Critters set;
    const std::set<std::string> names{"rat", "bat"};
    set.InitCritters(*world, &names);
    ASSERT_EQ(set._critters.size(), 2u);
    EXPECT_TRUE(In(mole));
    ASSERT_EQ(set.enabledCritters.size(), 1u);
    EXPECT_EQ(set.enabledCritters[0].Get(), rat);
    EXPECT_EQ(set.CurrentCritter(), rat);
    EXPECT_FALSE(set._instantShow);
    EXPECT_FALSE(set._dontHide);

    TM_Critters none;
    // Null names enable nothing and leave no current critter, and the update has to cope with that
    // for all 40 steps.
    none.InitCritters(*world, nullptr);
    EXPECT_TRUE(none.enabledCritters.empty());
    EXPECT_EQ(none.CurrentCritter(), nullptr);
    EXPECT_TRUE(Run(none, 10) == std::vector<std::string>(40, ""));
}

TEST_F(CritterTest, TwoCrittersTakeTurnsOutForTheShowTimeWithTheHideTimeBetween) {
    MakeCritter("mole");
    MakeCritter("rat");
    TM_Critters set;
    const std::set<std::string> names{"mole", "rat"};
    set.InitCritters(*world, &names);
    const std::vector<std::string> seen = Run(set, 50);
    // Reading the run as stretches: hidden 3 s, out 2 s, hidden 3 s, ...
    std::vector<std::pair<std::string, int>> stretches;
    // Equal neighbours are folded into one entry with a count, so {"", "", "mole"} becomes {"", 2}
    // and {"mole", 1}.
    for (const std::string& s : seen)
        if (stretches.empty() || stretches.back().first != s) stretches.emplace_back(s, 1);
        else ++stretches.back().second;
    ASSERT_GE(stretches.size(), 8u);
    // The first wait ends in the frame the timer reaches the hide time.
    EXPECT_EQ(stretches[0], (std::pair<std::string, int>{"", 11}));
    std::set<std::string> shown;
    // The first stretch is checked above and the last one is cut off by the end of the run, so
    // neither is held to the full length.
    for (size_t i = 1; i + 1 < stretches.size(); ++i) {
        if (stretches[i].first.empty()) {
            EXPECT_EQ(stretches[i].second, 12) << "stretch " << i;  // 3 s
        } else {
            EXPECT_EQ(stretches[i].second, 8) << "stretch " << i;  // 2 s
            shown.insert(stretches[i].first);
        }
    }
    EXPECT_EQ(shown, (std::set<std::string>{"mole", "rat"}));
}

TEST_F(CritterTest, DontHideKeepsTheFirstCritterOut) {
    MakeCritter("mole");
    TM_Critters set;
    set.InitCritters(*world, nullptr);
    // The second argument is the instant show and the third keeps the critter out.
    set.CritterSetup(std::string("mole"), false, true);
    const std::vector<std::string> seen = Run(set, 20);
    // Entry 10 is taken after 2.75 s and entry 11 after 3 s, the hide time. In the pattern of 8
    // steps out and 12 hidden, step 80 would be a hidden one, so the last entry shows that the
    // mole stayed out.
    EXPECT_EQ(seen[10], "");
    EXPECT_EQ(seen[11], "mole");  // out after 3 s
    EXPECT_EQ(seen.back(), "mole");
}

TEST_F(CritterTest, ABlockedCritterShowsOnlyOnAnInstantShow) {
    Critter* mole = MakeCritter("mole");
    TM_Critters set;
    const std::set<std::string> names{"mole"};
    set.InitCritters(*world, &names);
    set.SetCritterShowBlocker();
    EXPECT_TRUE(mole->showBlocked);
    EXPECT_TRUE(Run(set, 30) == std::vector<std::string>(120, ""));

    // The script's row names it with "instantShow": out on the next frame, the block stays.
    set.CritterSetup(std::vector<std::string>{"mole"}, true, false);
    // One step suffices because the instant show skips the 3 s wait. The request is used up by
    // that show, while the block remains for later turns.
    EXPECT_EQ(Run(set, 0.25f), std::vector<std::string>{"mole"});
    EXPECT_TRUE(mole->showBlocked);
    EXPECT_FALSE(set._instantShow);
}

TEST_F(CritterTest, ScriptChoiceOfTheBlockedCritterWaitsForAnotherTurn) {
    Critter* mole = MakeCritter("mole");
    Critter* rat = MakeCritter("rat");
    TM_Critters set;
    set.InitCritters(*world, nullptr);
    // The two spaces between the names must not produce an empty third name, hence the count of 2.
    set.CritterSetup(std::string("mole  rat"), false, false);
    ASSERT_EQ(set.enabledCritters.size(), 2u);
    mole->showBlocked = true;
    // Setup may choose either critter, so the turn is assigned by hand to make the blocked one
    // current.
    set._currentCritter.Reset(mole);
    // Mole's turn passes without a show; the cycle then stays on it, as nothing came out.
    EXPECT_TRUE(Run(set, 10) == std::vector<std::string>(40, ""));
    set._currentCritter.Reset(rat);
    // 3 s covers a complete hide time, so the rat must be out by the last step wherever the timer
    // stood before.
    const std::vector<std::string> seen = Run(set, 3);
    EXPECT_EQ(seen.back(), "rat");
}

TEST_F(CritterTest, ASetupWithoutNamesKeepsTheCurrentCritter) {
    Critter* mole = MakeCritter("mole");
    TM_Critters set;
    const std::set<std::string> names{"mole"};
    set.InitCritters(*world, &names);
    set.CritterSetup(std::vector<std::string>{}, false, false);
    // An empty list clears the enabled critters but leaves the turn where it was, so the two can
    // disagree after this call.
    EXPECT_TRUE(set.enabledCritters.empty());
    EXPECT_EQ(set.CurrentCritter(), mole);
}

TEST_F(CritterTest, HandingTheTurnToOtherCrittersSendsTheOneOutBackIn) {
    Critter* mole = MakeCritter("mole");
    Critter* rat = MakeCritter("rat");
    TM_Critters set;
    const std::set<std::string> names{"mole"};
    set.InitCritters(*world, &names);
    // The critter comes out on step 12, and 3.25 s is 13 steps, so it is in view when the run
    // ends.
    Run(set, 3.25f);
    ASSERT_TRUE(mole->visible);
    set.CritterSetup(std::string("rat"), false, false);
    EXPECT_EQ(set.CurrentCritter(), rat);
    // The mole goes in during CritterSetup itself; no update runs between the call and this check.
    EXPECT_TRUE(In(mole));

    // Named again, the critter that is out keeps its turn.
    Run(set, 3.25f);
    ASSERT_TRUE(rat->visible);
    set.CritterSetup(std::string("rat"), false, false);
    EXPECT_TRUE(Out(rat));
}

TEST_F(CritterTest, CollectedOncePerRunAndTheCycleStops) {
    Critter* mole = MakeCritter("mole");
    TM_Critters set;
    const std::set<std::string> names{"mole"};
    set.InitCritters(*world, &names);
    Run(set, 3.25f);
    ASSERT_TRUE(mole->visible);
    // The first call marks the critter as found and returns true; later calls return false until
    // OnClear, so a run counts it once.
    EXPECT_TRUE(set.Collect());
    EXPECT_FALSE(set.Collect());
    EXPECT_TRUE(set.CritterFound());
    set.HideCurrent(true);
    EXPECT_TRUE(Run(set, 20) == std::vector<std::string>(80, ""));

    // Cleared for the next run: collectable again, the timer kept.
    set._critterDelayTimer = 5;
    set._critterTimer = 1.5f;
    set.OnClear();
    EXPECT_FALSE(set.CritterFound());
    EXPECT_EQ(set._critterDelayTimer, 0);
    EXPECT_EQ(set._critterTimer, 1.5f);
    EXPECT_TRUE(set.Collect());
}

TEST_F(CritterTest, TheStartDelayHoldsTheCycle) {
    MakeCritter("mole");
    TM_Critters set;
    set.InitCritters(*world, nullptr);
    set.CritterSetup(std::string("mole"), true, false);
    // The delay holds back even an instant show: four steps of 0.25 s use up the 1 s, and the mole
    // comes out on the fifth.
    set._critterDelayTimer = 1;
    const std::vector<std::string> seen = Run(set, 1.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "", "", "mole"}));
}

TEST_F(CritterTest, MarkerSkinFollowsTheDifficulty) {
    struct Case {
        Root::Difficulty difficulty;
        bool known;
        Root::ImageSkinType skin;
    };
    const Case cases[] = {
        {Root::Difficulty::Easy, true, Root::ImageSkinType::PopupCritterEasy},
        {Root::Difficulty::Medium, true, Root::ImageSkinType::PopupCritterNormal},
        {Root::Difficulty::Hard, true, Root::ImageSkinType::PopupCritterHard},
        {static_cast<Root::Difficulty>(3), false, Root::ImageSkinType::PopupCritter},
    };
    for (const Case& c : cases) {
        // The skin is set to the plain one for each case, because an unknown difficulty returns
        // false and must leave the caller's value as it was.
        Root::ImageSkinType skin = Root::ImageSkinType::PopupCritter;
        EXPECT_EQ(TM_Critters::SkinForDifficulty(c.difficulty, skin), c.known);
        EXPECT_EQ(skin, c.skin);
    }
    // The number itself is pinned, so a change to the enum that shifts this entry fails here.
    EXPECT_EQ(static_cast<int>(Root::ImageSkinType::PopupCritterHard), 222);
}

}  // namespace
