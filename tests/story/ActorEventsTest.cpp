/*
 * Checks how timeline rows about actors become events, and what those events do to actors in a
 * world. A test stages actors and path targets, turns rows of cells into a timeline with Build,
 * plays it frame by frame and then looks at the actors, the launcher's spawned list and the event
 * flags. Errors and warnings collect in shared logs, which tests clear where earlier entries could
 * blur a check. A closing HOLD row keeps the timeline and its events readable after playing; after
 * playing a timeline without one, tests look at the scene, the launcher and the logs instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ActorFixture.h"
#include "content/TimelineSheet.h"
#include "boot/CoreComponents.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "story/Actor.h"
#include "story/BubbleCanvas.h"
#include "story/Chair.h"
#include "story/Node.h"
#include "story/PathWalker.h"
#include "story/ROOT_Movement.h"
#include "story/StoryGrid.h"
#include "story/TimelineEventACT.h"
#include "story/TimelineEventATTACH.h"
#include "story/TimelineEventDESPAWN.h"
#include "story/TimelineEventDETACH.h"
#include "story/TimelineEventDummy.h"
#include "story/TimelineEventSPAWN.h"
#include "story/TimelineEventTELEPORT.h"

namespace {

using Root::Actor;

class ActorEventsTest : public storytest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Root::RegisterCoreComponents();
        // Its "HOLD" rows keep a timeline (and so its events) alive for the checks after.
        ConnectMechanic();
        // Names used in the tests without a prefab here, such as ghost and nobody, stand for
        // actors that cannot be found or spawned.
        for (const char* name : {"mia", "tom", "ben"}) AddPrefab(name);
    }

    // Matches a fragment anywhere in a line, so tests need not repeat the whole message. An empty
    // log gives false.
    static bool Logged(const std::vector<std::string>& log, const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static bool Errored(const std::string& text) { return Logged(TimelineErrors(), text); }
    static bool Warned(const std::string& text) { return Logged(Root::ROOT_DebugManager::warningLog(), text); }

    // An actor standing in the scene and listed as spawned, able to walk.
    Actor* Stage(const std::string& name, engine::Vec3 at = {}) {
        Actor* actor = MakeActor(name);
        actor->gameObject()->AddComponent<Root::ROOT_Movement>();
        actor->Init("", "");
        actor->GetTransform().SetPosition(at);
        // This entry is what separates a staged actor from one that merely stands in the world. A
        // test that needs the second kind calls MakeActor alone.
        launcher->spawned[name] = actor->gameObject();
        return actor;
    }
    // Puts the target, its node and its optional seat at three different points, so a position
    // check can tell which one was used. A target at (3, 0, 0) has its node at (3.5, 0, 0) and its
    // chair at (3, 0.5, 0). Tests create their targets before building the rows that name them.
    Root::ROOT_PathTarget* Target(const std::string& name, engine::Vec3 at, bool withSeat = false) {
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform().SetPosition(at);
        auto* target = object->AddComponent<Root::ROOT_PathTarget>();
        auto* node = world->CreateObject(name + " node")->AddComponent<Root::Node>();
        node->GetTransform().SetPosition(at + engine::Vec3{0.5f, 0, 0});
        target->node.Reset(node);
        if (withSeat) {
            auto* chair = world->CreateObject(name + " chair")->AddComponent<Root::Chair>();
            chair->GetTransform().SetPosition(at + engine::Vec3{0, 0.5f, 0});
            target->seat.Reset(chair);
        }
        launcher->pathTargets.emplace_back(target);
        return target;
    }
    // Gets the expected position from the sheet's own parser, so the tests hold no cell
    // coordinates of their own. A place that does not parse fails the test but still returns a
    // vector, and the test runs on.
    static engine::Vec3 Grid(const std::string& place) {
        engine::Vec3 at;
        EXPECT_TRUE(Root::TimelineSheet::TryParseLocation(place, at)) << place;
        return at;
    }
    template <class T>
    T* EventOf(Root::ROOT_Timeline* timeline, size_t row) {
        // Gives null when the row produced another kind of event, so the result also serves as a
        // type check.
        return dynamic_cast<T*>(timeline->events.at(row).Get());
    }
    // Plays until the timeline is done (and gone) or the frames run out.
    void Play(Root::ROOT_Timeline* timeline, int frames = 40) {
        // The weak handle turns empty when the timeline is destroyed, which ends the loop early.
        // The caller's raw timeline pointer may be dangling after this call unless a HOLD row kept
        // the timeline alive. At 1/8 s a frame, the default of 40 frames covers 5 s.
        engine::Weak<Root::ROOT_Timeline> alive(timeline);
        timeline->Play(false);
        for (int i = 0; i < frames && alive; ++i) Frames(1);
    }
};

// Cells: event, delay, duration, actor, place, arg, text, textModifier.
TEST_F(ActorEventsTest, EveryKeywordMakesItsEventWithTheChecksAndMessagesOfItsRow) {
    // Door and Table are the known places for the rows below. No target is called Nowhere, so rows
    // that use it must report an unknown place.
    Target("Door", {2, 0, 0});
    Target("Table", {4, 0, 0});
    struct Case {
        storytest::Cells row;
        const char* kind;
        const char* error;    // a timeline error it reports, or ""
        const char* warning;  // a warning it gives, or ""
    };
    // Some bad rows still make an event of their own kind and report the mistake, such as an ACT
    // with two actors, while a SPAWN without an actor falls back to a Dummy. A dialogue text of
    // one blank counts as no text. B2 parses as a cell, but no grid exists in this world, hence
    // the TELEPORT error.
    const Case cases[] = {
        {{"ACT", "0", "", "mia tom"}, "ACT", "ACT supports exactly one actor", ""},
        {{"ACT", "0", "", ""}, "ACT", "Actor name for ACT event cannot be empty", ""},
        {{"DIALOGUE", "0", "", "mia", "", "", " "}, "ACT", "DIALOGUE event has to have text.", ""},
        {{"ACT", "0", "", "mia", "", "", "ui_hello"}, "ACT", "", "ACT with text is obsolete. Use DIALOGUE instead."},
        {{"ACT_R", "0", "", "mia"}, "ACT", "", "ACT_R is obsolete. Use ACT instead."},
        {{"ACT", "0", "", "mia", "Door@run Table"}, "ACT", "", "You are using an obsolete way for setting movement animation: "},
        {{"ACT", "0", "", "mia", "Nowhere"}, "ACT", "ACT bad unknown place", ""},
        {{"DESPAWN", "0", "", "mia", "A1"}, "DESPAWN", "", ""},
        {{"SPAWN", "0", "", "mia tom", "A1"}, "SPAWN", "", ""},
        {{"SPAWN", "0", "", "mia", "Nowhere"}, "SPAWN", "SPAWN set valid place", ""},
        {{"SPAWN", "0", "", ""}, "Dummy", "Unrecognized base timeline event name", ""},
        {{"TELEPORT", "0", "", "mia", "B2", "walk"}, "TELEPORT", "there is no locations! We can't find any grid for given place!", ""},
        {{"TELEPORT", "0", "", "", "Door"}, "TELEPORT", "Actor name for TELEPORT cannot be empty", ""},
        {{"ATTACH", "0", "", "cart", "", "mia tom"}, "ATTACH", "", ""},
        {{"DETACH", "0", "", "cart", "", "mia"}, "DETACH", "", ""},
    };
    for (const Case& c : cases) {
        // Both logs outlive a single build, so they are emptied first; otherwise a message from an
        // earlier row could satisfy or spoil this one. The timeline is never played here, so the
        // messages checked come from building it.
        TimelineErrors().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_Timeline* timeline = Build({c.row});
        Root::TimelineEvent* event = timeline->events.at(0).Get();
        const std::string kind = c.kind;
        // An ACT must not also be a DESPAWN, nor an ATTACH also a DETACH, so those two kinds need
        // a second cast that fails. A kind text not named in this chain is checked as a Dummy, so
        // a new keyword in the table needs its own branch here.
        const bool right = kind == "ACT"        ? dynamic_cast<Root::TimelineEventACT*>(event) && !dynamic_cast<Root::TimelineEventDESPAWN*>(event)
                           : kind == "DESPAWN"  ? dynamic_cast<Root::TimelineEventDESPAWN*>(event) != nullptr
                           : kind == "SPAWN"    ? dynamic_cast<Root::TimelineEventSPAWN*>(event) != nullptr
                           : kind == "TELEPORT" ? dynamic_cast<Root::TimelineEventTELEPORT*>(event) != nullptr
                           : kind == "ATTACH"   ? dynamic_cast<Root::TimelineEventATTACH*>(event) && !dynamic_cast<Root::TimelineEventDETACH*>(event)
                           : kind == "DETACH"   ? dynamic_cast<Root::TimelineEventDETACH*>(event) != nullptr
                                                : dynamic_cast<Root::TimelineEventDummy*>(event) != nullptr;
        EXPECT_TRUE(right) << c.row[0] << " " << c.row[3];
        // The first character decides: an empty text means no error is expected, and then the
        // error log has to be empty. Warnings are compared only for rows that name one.
        if (*c.error) {
            EXPECT_TRUE(Errored(c.error)) << c.error;
        } else {
            EXPECT_TRUE(TimelineErrors().empty()) << c.row[0] << ": " << (TimelineErrors().empty() ? "" : TimelineErrors()[0]);
        }
        if (*c.warning) {
            EXPECT_TRUE(Warned(c.warning)) << c.warning;
        }
    }
}

TEST_F(ActorEventsTest, ActRowsFeedPlacesWalkAnimationsAndEmotes) {
    Root::ROOT_PathTarget* door = Target("Door", {2, 0, 0});
    struct Case {
        storytest::Cells row;
        std::vector<std::string> walks;
        std::string global;
        std::vector<std::string> emotes;
    };
    // The walks hold one animation per place. "Door@run B2" has two places and gives run twice,
    // ACT_R gives run for both of its cells, and a plain ACT to A1 gives walk. In "wave ~jog bow
    // ~skip" the words with ~ set the global animation, where the last one, skip, wins, and wave
    // and bow remain as emotes. A row without a place has no walks.
    const Case cases[] = {
        {{"ACT", "0", "", "mia", "Door@run B2"}, {"run", "run"}, "", {}},
        {{"ACT_R", "0", "", "mia", "A1 B2"}, {"run", "run"}, "", {}},
        {{"ACT", "0", "", "mia", "A1", "wave ~jog bow ~skip"}, {"walk"}, "skip", {"wave", "bow"}},
        {{"DIALOGUE", "0", "2", "mia", "", "talk", "ui_hi"}, {}, "", {"talk"}},
    };
    for (const Case& c : cases) {
        Root::ROOT_DebugManager::warningLog().clear();
        auto* act = EventOf<Root::TimelineEventACT>(Build({c.row}), 0);
        ASSERT_NE(act, nullptr);
        EXPECT_EQ(act->ActorName(), "mia");
        EXPECT_EQ(std::vector<std::string>(act->MovementAnimations().begin(), act->MovementAnimations().end()), c.walks);
        EXPECT_EQ(act->GlobalMovementAnimation(), c.global);
        EXPECT_EQ(std::vector<std::string>(act->Emotes().begin(), act->Emotes().end()), c.emotes);
    }
    // The same row again, now for its places: a named place keeps a link to its path target, while
    // a cell such as B2 is stored as a position.
    auto* act = EventOf<Root::TimelineEventACT>(Build({{"ACT", "0", "", "mia", "Door@run B2"}}), 0);
    ASSERT_EQ(act->Places().size(), 2u);
    EXPECT_EQ(act->Places()[0].pathTarget.Get(), door);
    EXPECT_EQ(act->Places()[1].position, Grid("B2"));
    // The last pass of the loop cleared the log and its row has no @, so the count covers the
    // build just above: one warning for the row, although it has two places.
    EXPECT_EQ(std::count_if(Root::ROOT_DebugManager::warningLog().begin(), Root::ROOT_DebugManager::warningLog().end(),
                            [](const std::string& w) { return w.find("obsolete way") != std::string::npos; }),
              1);
}

TEST_F(ActorEventsTest, ASpawnRowNamingSeveralActorsSpawnsEveryOne) {
    // Three actors share two places and one animation: mia gets A1 and wave, tom and ben_2 get B2
    // and the idle animation. SetUp adds a prefab for ben but none for ben_2, so the numbered name
    // has to be served by the plain one. HOLD matters because the event and SpawnedActors are read
    // after playing.
    Root::ROOT_Timeline* timeline = Build({{"SPAWN", "0", "", "mia tom ben_2", "A1 B2", "wave"}, {"HOLD"}});
    auto* spawn = EventOf<Root::TimelineEventSPAWN>(timeline, 0);
    ASSERT_NE(spawn, nullptr);
    ASSERT_EQ(spawn->Entries().size(), 3u);
    Play(timeline, 3);
    EXPECT_TRUE(spawn->Finished);
    for (const char* name : {"mia", "tom", "ben_2"}) {
        engine::GameObject* object = world->FindByName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(launcher->spawned[name].Get(), object) << name;
        EXPECT_TRUE(object->GetComponent<Actor>()->Initialized()) << name;
    }
    EXPECT_EQ(timeline->SpawnedActors, (std::vector<std::string>{"mia", "tom", "ben_2"}));
    // One place per actor, the last one for the rest; one animation per actor, idle after them.
    EXPECT_EQ(world->FindByName("mia")->GetTransform().Position(), Grid("A1"));
    EXPECT_EQ(world->FindByName("ben_2")->GetTransform().Position(), Grid("B2"));
    EXPECT_EQ(world->FindByName("mia")->GetComponent<Actor>()->GetCurrentAnimationName(), "wave");
    EXPECT_EQ(world->FindByName("tom")->GetComponent<Actor>()->GetCurrentAnimationName(), "ambient");
}

TEST_F(ActorEventsTest, ActSpawnAndTeleportThatCannotPrepareAreReportedAndLetTheirBlockGoOn) {
    // The trailing dots join a row to the one after it, so the first three rows form one block and
    // mia's SPAWN is the next. In the first block neither ghost nor nobody can be found.
    Root::ROOT_Timeline* timeline = Build({{"ACT...", "0", "", "ghost", "A1"},
                                           {"SPAWN...", "0", "", "nobody", "A1"},
                                           {"TELEPORT", "0", "", "ghost", "A1"},
                                           {"SPAWN", "0", "", "mia", "C3"},
                                           {"HOLD"}});
    Play(timeline, 5);
    // An event that cannot be prepared must still end up finished. If one stayed open, its block
    // would never end and the rows after it would not start.
    for (size_t row = 0; row < 4; ++row) EXPECT_TRUE(timeline->events[row]->Finished) << row;
    EXPECT_TRUE(timeline->events[4]->Started);
    EXPECT_TRUE(Errored("Actor not spawned"));
    EXPECT_TRUE(Errored("Actor prefab doesn't exist"));
    EXPECT_TRUE(Warned("Timeline event could not be prepared and was finished"));
    // The next block played: the scene went on.
    ASSERT_NE(world->FindByName("mia"), nullptr);
    EXPECT_EQ(world->FindByName("nobody"), nullptr);
}

TEST_F(ActorEventsTest, AnActorWalksStraightToAnUnknownPlaceNotAndTheSceneGoesOn) {
    // Starts away from the origin, so a walk to a default position of zero would show up in the
    // last check.
    Actor* mia = Stage("mia", {1, 1, 0});
    Root::ROOT_Timeline* timeline = Build({{"ACT", "0", "", "mia", "Nowhere", "wave"}, {"HOLD"}});
    // Checked before playing, because the bad place is reported when the row is built.
    EXPECT_TRUE(Errored("ACT bad unknown place"));
    Play(timeline, 20);  // the wave lasts 1.5 s: 12 frames
    EXPECT_TRUE(timeline->events[0]->Finished);
    EXPECT_TRUE(timeline->events[1]->Started);
    EXPECT_EQ(mia->GetTransform().Position(), (engine::Vec3{1, 1, 0}));
}

TEST_F(ActorEventsTest, AnActWithNothingToDoFinishesInTheFrameItStartsWithTheActorIdle) {
    Actor* mia = Stage("mia");
    // Gives the actor something other than idle to begin with; otherwise the ambient animation at
    // the end would prove nothing.
    mia->PlayAnimation("wave", true);
    Root::ROOT_Timeline* timeline = Build({{"ACT", "0", "", "mia"}, {"HOLD"}});
    timeline->Play(false);
    Frames(1);
    auto* act = EventOf<Root::TimelineEventACT>(timeline, 0);
    EXPECT_TRUE(act->Started);
    EXPECT_TRUE(act->Finished);
    EXPECT_EQ(mia->GetCurrentAnimationName(), "ambient");
}

TEST_F(ActorEventsTest, AnActorWalksItsPlacesThenEmotes) {
    Actor* mia = Stage("mia", Grid("A1"));
    // From A1 the first leg to B1 runs east, which the skeleton check relies on, and B2 is the
    // second leg. The wave comes after both.
    Root::ROOT_Timeline* timeline = Build({{"ACT", "0", "", "mia", "B1 B2", "wave"}, {"HOLD"}});
    auto* act = EventOf<Root::TimelineEventACT>(timeline, 0);
    timeline->Play(false);
    Frames(2);
    EXPECT_EQ(mia->ShownSkeletonType(), Actor::SkeletonType::E);  // heading east
    EXPECT_FALSE(act->Finished);
    // The frame limit, 25 s of scene time, makes a walk that never ends fail the next check
    // instead of hanging the test run.
    for (int i = 0; i < 200 && !act->Finished; ++i) Frames(1);
    EXPECT_TRUE(act->Finished);
    EXPECT_EQ(mia->GetTransform().Position(), Grid("B2"));
    // The emote lasted its length: 1.5 s after arrival.
    EXPECT_EQ(mia->GetCurrentAnimationName(), "wave");
}

TEST_F(ActorEventsTest, SkippingAWalkPutsTheActorAtItsLastPlaceWithItsFirstEmoteLooping) {
    Actor* mia = Stage("mia", Grid("A1"));
    Root::ROOT_Timeline* timeline = Build({{"ACT", "0", "", "mia", "B1 C3", "bow wave"}, {"HOLD"}});
    timeline->Play(false);
    Frames(3);
    // Skipping goes straight to the end state: C3 rather than the nearer B1, and bow, the first of
    // two emotes, rather than wave, the last.
    timeline->Skip();
    EXPECT_EQ(mia->GetTransform().Position(), Grid("C3"));
    EXPECT_EQ(mia->GetCurrentAnimationName(), "bow");
    EXPECT_TRUE(mia->skeletonAnimation.Get()->GetCurrent(0)->loop);
    EXPECT_TRUE(EventOf<Root::TimelineEventACT>(timeline, 0)->Finished);
}

TEST_F(ActorEventsTest, ATalkWaitsForThePlayerUnlessItClosesItself) {
    struct Case {
        const char* modifier;
        float duration;
        int finishFrame;  // the frame it finishes in while the bubble is up (-1: only when dismissed)
    };
    // It starts in the late update of frame 1; from frame 2 on each frame adds 1/8 s, so 3 s
    // have passed when frame 26 looks.
    const Case cases[] = {{"", 1, -1}, {"(acb)", 3, 26}};
    // Each pass stages a new mia, whose entry replaces the earlier one in the launcher's spawned
    // list. The first pass leaves the bubble flag false, so the second has to raise it again.
    for (const Case& c : cases) {
        Stage("mia");
        // std::to_string writes a float with six decimals, so the duration cell reads "1.000000"
        // or "3.000000".
        Root::ROOT_Timeline* timeline =
            Build({{"DIALOGUE", "0", std::to_string(c.duration), "mia", "", "", "ui_hello", c.modifier}, {"HOLD"}});
        auto* act = EventOf<Root::TimelineEventACT>(timeline, 0);
        timeline->Play(false);
        launcher->storyBubble = true;  // the bubble is up until the player dismisses it
        int frames = 0;
        // 60 frames are 7.5 s, well past the 1 s duration of the first case, so an event still
        // open then shows that its duration does not end a talk that waits for the player.
        while (frames < 60 && !act->Finished) {
            Frames(1);
            ++frames;
        }
        if (c.finishFrame < 0) {
            EXPECT_FALSE(act->Finished) << c.modifier;
            launcher->storyBubble = false;
            Frames(1);
            EXPECT_TRUE(act->Finished) << c.modifier;
        } else {
            EXPECT_TRUE(act->Finished) << c.modifier;
            EXPECT_EQ(frames, c.finishFrame) << c.modifier;
        }
    }
}

TEST_F(ActorEventsTest, ATalkOnTheBubbleCanvasIsNotTakenAsDismissedInTheFrameItsBubbleOpens) {
    // The canvas itself marks the story bubble open, as in the game: nothing is preset here.
    engine::GameObject* canvasObject = world->CreateObject("BubbleCanvas", nullptr, true);
    // The object stays inactive while its components are added, so isMainCanvas is already set
    // when the canvas becomes active.
    canvasObject->SetActive(false);
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<Root::BubbleCanvas>()->isMainCanvas = true;
    canvasObject->SetActive(true);
    Stage("mia");
    Root::ROOT_Timeline* timeline = Build({{"DIALOGUE", "0", "1", "mia", "", "", "ui_hello"}, {"HOLD"}});
    auto* act = EventOf<Root::TimelineEventACT>(timeline, 0);
    timeline->Play(false);
    // 20 frames are 2.5 s, longer than the row's duration of 1 s. The talk has to remain open over
    // that time with the flag raised by the canvas, and close one frame after the flag drops.
    Frames(20);
    EXPECT_TRUE(launcher->storyBubble);
    EXPECT_FALSE(act->Finished);
    launcher->storyBubble = false;  // the player dismissed it
    Frames(1);
    EXPECT_TRUE(act->Finished);
}

TEST_F(ActorEventsTest, DespawnRemovesTheActorAtOnceOrWhenItHasWalkedOff) {
    Actor* mia = Stage("mia", Grid("A1"));
    // The actor is destroyed during playback, so its raw pointer cannot be asked whether it still
    // exists. The weak handle can, as it then turns empty.
    engine::Weak<Actor> miaAlive(mia);
    Root::ROOT_Timeline* timeline = Build({{"DESPAWN", "0", "", "mia"}, {"HOLD"}});
    // Stage does not go through a SPAWN row, so the name is listed by hand; the check below can
    // then show that the despawn takes it out.
    timeline->SpawnedActors = {"mia"};
    Play(timeline, 2);
    EXPECT_FALSE(miaAlive.Get());
    EXPECT_EQ(launcher->spawned.count("mia"), 0u);
    EXPECT_TRUE(timeline->SpawnedActors.empty());

    Actor* tom = Stage("tom", Grid("A1"));
    engine::Weak<Actor> tomAlive(tom);
    Root::ROOT_Timeline* walkOff = Build({{"DESPAWN", "0", "", "tom", "B1"}, {"HOLD"}});
    walkOff->Play(false);
    Frames(1);
    // With a place to walk to, the event finishes in its first frame while the actor is still on
    // its way. The changed object name means a lookup for tom no longer finds the one that is
    // leaving.
    EXPECT_TRUE(EventOf<Root::TimelineEventDESPAWN>(walkOff, 0)->Finished);
    ASSERT_TRUE(tomAlive.Get());
    EXPECT_EQ(tom->gameObject()->Name(), "ToDespawn");
    for (int i = 0; i < 200 && tomAlive.Get(); ++i) Frames(1);
    EXPECT_FALSE(tomAlive.Get());
    EXPECT_EQ(launcher->spawned.count("tom"), 0u);

    // A walk off still under way when its timeline ends removes the actor then.
    Actor* ben = Stage("ben", Grid("A1"));
    engine::Weak<Actor> benAlive(ben);
    // There is no HOLD row, so the timeline ends as soon as its one event is done. Four frames are
    // half a second, and Z9 is far enough from A1 for the walk to be unfinished by then.
    Play(Build({{"DESPAWN", "0", "", "ben", "Z9"}}), 4);
    EXPECT_FALSE(benAlive.Get());
    EXPECT_EQ(launcher->spawned.count("ben"), 0u);

    TimelineErrors().clear();
    Play(Build({{"DESPAWN", "0", "", "ghost"}}), 2);
    EXPECT_TRUE(Errored("Actor is not in the scene"));
}

TEST_F(ActorEventsTest, ASpawnReusesTheActorStandingInTheSceneAndSeatsItAtASeat) {
    // Made without Stage, so mia stands in the world but is missing from the spawned list. The row
    // has to adopt this object and list it, not create a second one.
    Actor* standing = MakeActor("mia");
    Root::ROOT_PathTarget* bench = Target("Bench", {3, 0, 0}, true);
    Play(Build({{"SPAWN", "0", "", "mia tom", "A1 Bench"}}));
    EXPECT_EQ(world->FindByName("mia"), standing->gameObject());
    EXPECT_EQ(launcher->spawned["mia"].Get(), standing->gameObject());
    engine::GameObject* tom = world->FindByName("tom");
    ASSERT_NE(tom, nullptr);
    // The bench has a seat, so tom belongs at the chair's sitting position and not at the target
    // or its node. The walker still starts from the node, which gives a later walk its starting
    // point.
    EXPECT_EQ(tom->GetTransform().Position(), bench->seat->SitPosition());
    Root::PathWalker* walker = tom->GetComponent<Root::PathWalker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Current(), bench->node.Get());
}

TEST_F(ActorEventsTest, TeleportPlacesTheActorAndClearsOrLoopsItsAnimation) {
    Actor* mia = Stage("mia", {9, 9, 0});
    Root::ROOT_PathTarget* door = Target("Door", {2, 0, 0});
    Play(Build({{"TELEPORT", "0", "", "mia", "Door"}}));
    EXPECT_EQ(mia->GetTransform().Position(), door->StandPosition());
    // A TELEPORT without an animation leaves the actor with none, not with the idle one; the
    // second row below names talk and gets it looping.
    EXPECT_EQ(mia->GetCurrentAnimationName(), "");
    EXPECT_EQ(mia->GetComponent<Root::PathWalker>()->Current(), door->node.Get());

    // Two active grids and no SCENE row: reported, and the grid coordinates stand.
    world->CreateObject("grid one")->AddComponent<Root::StoryGrid>();
    world->CreateObject("grid two")->AddComponent<Root::StoryGrid>();
    TimelineErrors().clear();
    Play(Build({{"TELEPORT", "0", "", "mia", "C3", "talk"}}));
    EXPECT_TRUE(Errored("you have multiple scenes active! Only one scene can be active!"));
    EXPECT_EQ(mia->GetTransform().Position(), Grid("C3"));
    EXPECT_EQ(mia->GetCurrentAnimationName(), "talk");
    EXPECT_TRUE(mia->skeletonAnimation.Get()->GetCurrent(0)->loop);
    // A grid cell has no node, so the walker must also forget the door's node that the first
    // teleport gave it.
    EXPECT_EQ(mia->GetComponent<Root::PathWalker>()->Current(), nullptr);
}

TEST_F(ActorEventsTest, AttachCarriesThePresentObjectsAndWarnsAboutTheMissingOnes) {
    // The master need not be an actor: a plain object with a movement component is enough, and the
    // row finds it by its object name.
    engine::GameObject* cart = world->CreateObject("cart");
    auto* movement = cart->AddComponent<Root::ROOT_Movement>();
    Actor* mia = Stage("mia");
    Root::ROOT_DebugManager::warningLog().clear();
    Play(Build({{"ATTACH", "0", "", "cart", "", "mia ghost"}}));
    EXPECT_TRUE(Warned("Could not find Game Object: ghost"));
    // The missing ghost costs a warning but does not stop mia from being attached. The link is
    // kept on both sides, in the master's list and in the passenger's masterMovement, so the two
    // have to change together.
    ASSERT_EQ(movement->attachedTransforms.size(), 1u);
    EXPECT_EQ(movement->attachedTransforms[0].Get(), &mia->GetTransform());
    EXPECT_EQ(mia->GetComponent<Root::ROOT_Movement>()->masterMovement.Get(), movement);

    // A new timeline undoes what an earlier one set up, so the attachment outlives the timeline
    // that made it. Both sides of the link must be cleared.
    Play(Build({{"DETACH", "0", "", "cart", "", "mia"}}));
    EXPECT_TRUE(movement->attachedTransforms.empty());
    EXPECT_EQ(mia->GetComponent<Root::ROOT_Movement>()->masterMovement.Get(), nullptr);

    Root::ROOT_DebugManager::warningLog().clear();
    // No object is called wagon, so there is nothing to attach to. The event has to warn and
    // finish all the same, or HOLD would never start.
    Root::ROOT_Timeline* noMaster = Build({{"ATTACH", "0", "", "wagon", "", "mia"}, {"HOLD"}});
    Play(noMaster, 3);
    EXPECT_TRUE(Warned("Could not find Game Object: wagon"));
    EXPECT_TRUE(noMaster->events[0]->Finished);
    EXPECT_TRUE(noMaster->events[1]->Started);
}

}  // namespace
