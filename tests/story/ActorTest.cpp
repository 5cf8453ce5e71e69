/*
 * Checks how an actor turns an animation string into what is seen: the skeleton, its mirroring,
 * the attachments worn and the track that plays. Most tests make an actor on the doll skeletons,
 * play something and read the result from the skeletal animation component, from the actor's own
 * state or from the signals the fixture gathered. Others cover sequences, remembered attachments,
 * pausing, speech pictures and trigger timing. The last two change a world step by step and
 * compare the actor's kept answers with a fresh search.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "ActorFixture.h"
#include "core/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "story/Actor.h"
#include "story/ActorSelfInitializer.h"
#include "story/AnimatorSequencer.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_ActorStateManager.h"
#include "story/SpeechVisualizer.h"
#include "support/RosterCheck.h"

namespace {

using Root::Actor;
using Type = Root::Actor::SkeletonType;

class ActorTest : public storytest::ActorFixture {
protected:
    // An actor without skeleton data gives an empty name here, so a failed comparison prints
    // instead of crashing.
    static std::string Shown(const Actor& actor) {
        const engine::SkeletonData* data = actor.ShownSkeletonData();
        return data ? data->name : std::string();
    }
    static std::string Playing(const Actor& actor) { return actor.GetCurrentAnimationName(); }
    // Dereferences without a check, so it fits actors whose skeletonAnimation is set, as
    // MakeActorObject does.
    static engine::SkeletonAnimation& Skeleton(const Actor& actor) { return *actor.skeletonAnimation.Get(); }
};

TEST_F(ActorTest, InitShowsTheDefaultSkeletonAndPlaysTheIdleAnimationLooping) {
    Actor* actor = MakeActor();
    EXPECT_EQ(Shown(*actor), "doll");
    EXPECT_EQ(actor->ShownSkeletonType(), Type::Default);
    EXPECT_EQ(Playing(*actor), "ambient");
    EXPECT_TRUE(Skeleton(*actor).GetCurrent(0)->loop);
    EXPECT_EQ(actor->animations.size(), 9u);
    // Compared before the second actor is made, because that one's start would be added to the
    // same list.
    EXPECT_EQ(heard, (std::vector<std::string>{"start ambient"}));

    Actor* waving = MakeActorObject("waver")->GetComponent<Actor>();
    waving->Init("wave", "");
    EXPECT_EQ(Playing(*waving), "wave");
}

// Keys in the brackets after the animation name pick the skeleton. West has no skeleton of its
// own: "skl=w" shows doll_e mirrored, the same result as "skl=e, flp". Case does not matter, and
// an unknown value such as "x" gives the default skeleton.
TEST_F(ActorTest, AnimationStringsChooseTheSkeletonAndItsMirror) {
    struct Case {
        const char* animation;
        const char* skeleton;
        Type type;
        bool flipped;
        bool sitting;
    };
    const Case cases[] = {
        {"walk(skl=w)", "doll_e", Type::E, true, false},
        {"walk(skl=W)", "doll_e", Type::E, true, false},
        {"walk(skl=e)", "doll_e", Type::E, false, false},
        {"walk(skl=e, flp)", "doll_e", Type::E, true, false},
        {"walk(skl=N)", "doll_n", Type::N, false, false},
        {"walk(skl=s)", "doll_s", Type::S, false, false},
        {"walk(skl=sit)", "doll_sit", Type::Sit, false, true},
        {"walk(skl=boat)", "doll_boat", Type::Boat, false, false},
        {"walk(skl=x)", "doll", Type::Default, false, false},
        {"walk", "doll", Type::Default, false, false},  // no skl: the skeleton shown stays
    };
    for (const Case& c : cases) {
        // Each case gets a new actor, since a string without skl keeps the skeleton shown and
        // would otherwise inherit the one from the row before.
        Actor* actor = MakeActor(std::string("actor ") + c.animation);
        actor->PlayAnimation(c.animation, true);
        EXPECT_EQ(Shown(*actor), c.skeleton) << c.animation;
        EXPECT_EQ(actor->ShownSkeletonType(), c.type) << c.animation;
        EXPECT_EQ(actor->Flipped(), c.flipped) << c.animation;
        EXPECT_EQ(actor->Sitting(), c.sitting) << c.animation;
        EXPECT_EQ(Playing(*actor), "walk") << c.animation;
        // CurrentAnimation keeps the whole string with its keys, while the track carries the bare
        // name "walk".
        EXPECT_EQ(actor->CurrentAnimation(), c.animation);
    }
}

TEST_F(ActorTest, TheAnimationPlayingIsRestartedOnlyWhenForcedOrOnAnotherSkeleton) {
    Actor* actor = MakeActor();
    actor->PlayAnimation("walk", true);
    // Holding the entry keeps it alive, so a new entry cannot reuse its address and pass for the
    // old one in the comparisons below.
    auto first = Skeleton(*actor).GetCurrent(0);
    world->Step(0.25f);
    actor->PlayAnimation("walk", true);
    EXPECT_EQ(Skeleton(*actor).GetCurrent(0), first);
    EXPECT_FLOAT_EQ(first->trackTime, 0.25f);

    // The last argument forces the restart; the name and the looping are the same as before.
    actor->PlayAnimation("walk", true, false, 1, true);
    auto forced = Skeleton(*actor).GetCurrent(0);
    EXPECT_NE(forced, first);

    // Not forced, yet the walk starts again, because the track has to run on the skeleton now
    // shown.
    actor->PlayAnimation(Type::E, "walk", true, false, 1, false);
    EXPECT_EQ(Shown(*actor), "doll_e");
    EXPECT_NE(Skeleton(*actor).GetCurrent(0), forced);
    // Turning west mirrors the same skeleton without starting the walk again.
    auto east = Skeleton(*actor).GetCurrent(0);
    actor->PlayAnimation(Type::E, "walk", true, true, 1, false);
    EXPECT_TRUE(actor->Flipped());
    EXPECT_EQ(Skeleton(*actor).GetCurrent(0), east);
    // Three starts: the first play, the forced one and the change to doll_e. The repeated call and
    // the mirroring add none.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "start walk"), 3);
}

// The worn names are sorted and joined to the animation with underscores, so hat and bag with
// "walk" give "walk_bag_hat". When that exact variant is missing the plain animation plays: a hat
// alone would need "walk_hat", so "walk" is used.
TEST_F(ActorTest, WornAttachmentsChooseVariantAnimationsAndFillTheirSlots) {
    struct Case {
        std::vector<std::string> worn;
        const char* animation;
        const char* played;
    };
    const Case cases[] = {
        {{}, "idle", "idle"},
        {{"hat"}, "idle", "idle_hat"},
        {{"hat"}, "wave", "wave"},
        {{"bag"}, "walk", "walk_bag"},
        {{"hat", "bag"}, "walk", "walk_bag_hat"},  // sorted: bag, then hat
        {{"hat"}, "walk", "walk"},                 // walk_hat does not exist
    };
    for (const Case& c : cases) {
        Actor* actor = MakeActor();
        // Toggling adds the name here because a new actor wears nothing yet.
        for (const std::string& a : c.worn) actor->ToggleAnimationAttachment(a);
        actor->PlayAnimation(c.animation, true);
        EXPECT_EQ(Playing(*actor), c.played) << c.animation;
    }
    Actor* bagged = MakeActor("bagged");
    EXPECT_FLOAT_EQ(bagged->GetAnimationDuration("talk"), 1.25f);
    // An unknown animation has a duration of zero rather than raising an error.
    EXPECT_FLOAT_EQ(bagged->GetAnimationDuration("dance"), 0);
    bagged->ToggleAnimationAttachment("bag");
    bagged->PlayAnimation("walk", true);
    // Both slots are empty in the doll's setup, so what they hold now comes from wearing the bag:
    // it fills the slot of its own name and the matching outline slot.
    EXPECT_EQ(Skeleton(*bagged).GetAttachment("bag"), "bag");
    EXPECT_EQ(Skeleton(*bagged).GetAttachment("bag_outline"), "bag_outline");
}

TEST_F(ActorTest, TogglingAnAttachmentTwiceLeavesTheListAsItWas) {
    Actor* actor = MakeActor();
    actor->ToggleAnimationAttachment("scarf");
    actor->ToggleAnimationAttachment("bag");
    const std::vector<std::string> before = actor->animationAttachments;
    // The list is kept sorted whatever the order of the calls: scarf was added first but stands
    // last.
    EXPECT_EQ(before, (std::vector<std::string>{"bag", "scarf"}));
    actor->ToggleAnimationAttachment("hat");
    EXPECT_EQ(actor->animationAttachments, (std::vector<std::string>{"bag", "hat", "scarf"}));
    actor->ToggleAnimationAttachment("hat");
    EXPECT_EQ(actor->animationAttachments, before);
}

TEST_F(ActorTest, SlotAndSkinKeysChangeWhatTheSkeletonWears) {
    Actor* actor = MakeActor();
    // The slt key names the slot and atc the attachment. The outline slot follows by name: "crown"
    // in "hat" brings "crown_outline" into "hat_outline".
    actor->PlayAnimation("wave(slt=hat, atc=crown)", true);
    EXPECT_EQ(Skeleton(*actor).GetAttachment("hat"), "crown");
    EXPECT_EQ(Skeleton(*actor).GetAttachment("hat_outline"), "crown_outline");
    actor->PlayAnimation("bow(slt=hat)", true);
    EXPECT_EQ(Skeleton(*actor).GetAttachment("hat"), "cap");  // back to the setup pose
    actor->PlayAnimation("walk(skn=winter)", true);
    EXPECT_EQ(Skeleton(*actor).Skin(), "winter");
    // The doll has no "summer" skin, so the actor returns to "default" instead of staying in
    // "winter".
    actor->PlayAnimation("wave(skn=summer)", true);
    EXPECT_EQ(Skeleton(*actor).Skin(), "default");
    // A slot or attachment the skeleton lacks is reported and the animation still plays.
    TimelineErrors().clear();
    // Emptied so that the count below covers this one call. Slot and attachment are both unknown,
    // yet a single warning is expected.
    Root::ROOT_DebugManager::warningLog().clear();
    actor->PlayAnimation("idle(slt=tail, atc=fluffy)", true);
    EXPECT_EQ(Playing(*actor), "idle");
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().size(), 1u);
}

TEST_F(ActorTest, AMissingAnimationFallsBackToItsBaseNameOrIsReportedAndKeepsThePose) {
    Actor* actor = MakeActor();
    // Drops the "start ambient" that MakeActor caused, so the exact comparison below holds just
    // the two signals of this test.
    heard.clear();
    // There is no "wave_2", but cutting the number leaves "wave", which exists. That counts as
    // found, so nothing is marked missing.
    actor->PlayAnimation("wave_2", true);
    EXPECT_EQ(Playing(*actor), "wave");
    EXPECT_EQ(actor->missingAnimation, "");

    engine::LogCapture capture;
    // Here the base name "dance" is missing too. The wave goes on, and the report carries the full
    // name asked for, "dance_2".
    actor->PlayAnimation("dance_2", true);
    EXPECT_EQ(Playing(*actor), "wave");
    EXPECT_EQ(actor->missingAnimation, "dance_2");
    EXPECT_EQ(heard, (std::vector<std::string>{"start wave", "missing dance_2"}));
    EXPECT_TRUE(capture.Contains("Missing animation - doll: dance_2"));
}

// A missing emote is replaced by "ambient", which lasts 1 s, and the total counts the replacement:
// "dance" then "bow" is 1 + 0.5 = 1.5 s. The dlp key stops the last emote from looping even when
// the caller asks for a loop.
TEST_F(ActorTest, SequencesPlayTheirEmotesInOrderAndLoopOnlyTheLastOneAsAsked) {
    struct Case {
        std::deque<std::string> emotes;
        bool loopLast;
        std::vector<std::string> played;
        bool lastLoops;
        float duration;
        const char* missing;
    };
    const Case cases[] = {
        {{"wave", "bow(dlp)"}, true, {"wave", "bow"}, false, 2.0f, ""},
        {{"wave", "bow"}, true, {"wave", "bow"}, true, 2.0f, ""},
        {{"wave", "bow"}, false, {"wave", "bow"}, false, 2.0f, ""},
        {{"dance", "bow"}, true, {"ambient", "bow"}, true, 1.5f, ""},  // found again: the mark clears
        {{"bow", "dance"}, true, {"bow", "ambient"}, true, 1.5f, "dance"},
        {{"talk(skl=e)"}, true, {"talk"}, true, 1.25f, ""},
    };
    for (const Case& c : cases) {
        Actor* actor = MakeActor();
        // The value is an output; starting at -1 shows that PlaySequence really wrote it.
        float duration = -1;
        actor->PlaySequence(c.emotes, duration, c.loopLast);
        EXPECT_FLOAT_EQ(duration, c.duration) << c.emotes.front();
        EXPECT_EQ(actor->missingAnimation, c.missing) << c.emotes.front();
        std::vector<std::string> played;
        std::shared_ptr<engine::SkeletonTrackEntry> last;
        // Forty frames of 0.125 s are 5 s, well past the longest sequence of 2 s, so a sequence
        // that stalls ends the loop and fails the comparison instead of hanging.
        for (int frame = 0; frame < 40 && played.size() < c.played.size(); ++frame) {
            auto current = Skeleton(*actor).GetCurrent(0);
            // Entries are compared, not names, so each new track entry counts once however many
            // frames it lasts.
            if (current && current != last) played.push_back(current->animation);
            last = current;
            world->Step(0.125f);
        }
        EXPECT_EQ(played, c.played) << c.emotes.front();
        // The loop stops right after the final expected entry was seen, so last still holds that
        // entry.
        EXPECT_EQ(last->loop, c.lastLoops) << c.emotes.front();
    }
    // The table checks just the names played; this makes sure that the skl key of an emote also
    // changes the skeleton.
    Actor* east = MakeActor("east");
    float duration = 0;
    east->PlaySequence({"talk(skl=e)"}, duration, true);
    EXPECT_EQ(Shown(*east), "doll_e");
}

TEST_F(ActorTest, DirectionsMapToSkeletonTypes) {
    struct Case {
        int direction;
        Type type;
        bool flip;
    };
    // Direction 3 is west, drawn as the mirrored east skeleton. A number outside 0 to 3, such as
    // 7, gives the south skeleton unmirrored.
    const Case cases[] = {{0, Type::N, false}, {1, Type::E, false}, {2, Type::S, false}, {3, Type::E, true}, {7, Type::S, false}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the test fails if the function leaves
        // flip untouched.
        bool flip = !c.flip;
        EXPECT_EQ(Actor::DirectionToSkeletonType(c.direction, flip), c.type) << c.direction;
        EXPECT_EQ(flip, c.flip) << c.direction;
    }
}

TEST_F(ActorTest, TheStateManagerRemembersAttachmentsAndInitWearsThemAgain) {
    Root::ROOT_ActorStateManager& states = Root::Service<Root::ROOT_ActorStateManager>();
    EXPECT_EQ(states.GetActorsAnimationAttachment("tom"), "");
    EXPECT_FALSE(states.ActorContainsAnimationAttachment("tom"));
    // One attachment is kept for each actor name, so the bag added next takes the hat's place
    // rather than joining it.
    states.AddActorsAttachment("tom", "hat");
    states.AddActorsAttachment("tom", "bag");  // replaces
    EXPECT_EQ(states.GetActorsAnimationAttachment("tom"), "bag");

    // The object's name differs from the name given to Init. The attachment is looked up under the
    // latter, "tom", and is worn before the first animation is chosen: "walk" becomes "walk_bag"
    // at once.
    Actor* actor = MakeActorObject("tom_2")->GetComponent<Actor>();
    actor->Init("walk", "tom");
    EXPECT_EQ(actor->animationAttachments, (std::vector<std::string>{"bag"}));
    EXPECT_EQ(Playing(*actor), "walk_bag");

    states.RemoveActorsAttachment("tom");
    EXPECT_FALSE(states.ActorContainsAnimationAttachment("tom"));
    engine::LogCapture capture;
    // Removing a name that is no longer listed changes nothing and leaves a log message.
    states.RemoveActorsAttachment("tom");
    EXPECT_TRUE(capture.Contains("Actor - tom is not assigned to actorsAttachments"));
}

TEST_F(ActorTest, AnActorWithoutSkeletonDataIsReportedAndPlaysNothing) {
    engine::GameObject* object = world->CreateObject("ghost");
    // The component is there but no skeleton is named, neither on it nor on the actor, so Init has
    // nothing to show and reports an error.
    object->AddComponent<engine::SkeletonAnimation>();
    Actor* actor = object->AddComponent<Actor>();
    Root::ROOT_DebugManager::errorLog().clear();
    actor->Init("", "");
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(),
              (std::vector<std::string>{"Actor: ghost has no Skeleton Data Asset assigned"}));
    EXPECT_TRUE(actor->animations.empty());
    // Playing after the failed Init must be harmless, with the current name staying empty.
    actor->PlayAnimation("walk", true);
    EXPECT_EQ(Playing(*actor), "");

    // Without any animation component a sequence only warns.
    Actor* bare = world->CreateObject("bare")->AddComponent<Actor>();
    Root::ROOT_DebugManager::warningLog().clear();
    // Any value but zero would do; it shows that the call resets the duration even when it can
    // play nothing.
    float duration = 3;
    bare->PlaySequence({"wave"}, duration, true);
    EXPECT_EQ(duration, 0);
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog(),
              (std::vector<std::string>{"Actor bare has neither Animator nor SkeletonAnimation component"}));
}

TEST_F(ActorTest, ClearingShowsTheDefaultSkeletonWithNothingPlaying) {
    Actor* actor = MakeActor();
    // Leaves the default skeleton first, so that the return to "doll" after clearing is a real
    // change.
    actor->PlayAnimation("walk(skl=n)", true);
    actor->ClearAnimation();
    EXPECT_EQ(Shown(*actor), "doll");
    EXPECT_EQ(Skeleton(*actor).GetCurrent(0), nullptr);
    // Clearing does not stop the actor for good: Idle starts "ambient" again from the empty track.
    actor->Idle();
    EXPECT_EQ(Playing(*actor), "ambient");
}

TEST_F(ActorTest, PausingFreezesTheSkeleton) {
    Actor* actor = MakeActor();
    actor->PlayAnimation("walk", true);
    actor->OnPause();
    world->Step(0.25f);
    // The track was started but the world's 0.25 s step did not move it while paused.
    EXPECT_FLOAT_EQ(Skeleton(*actor).GetCurrent(0)->trackTime, 0);
    actor->OnResume();
    actor->SetCurrentAnimationTimescale(2);
    world->Step(0.25f);
    // Only the step after resuming counts, at double speed: 0.25 s x 2 = 0.5 s.
    EXPECT_FLOAT_EQ(Skeleton(*actor).GetCurrent(0)->trackTime, 0.5f);
}

TEST_F(ActorTest, SpeechPicturesAreFoundByName) {
    Actor* actor = MakeActorObject("speaker")->GetComponent<Actor>();
    auto* visuals = actor->gameObject()->AddComponent<Root::SpeechVisualizer>();
    // "heart" is listed twice on purpose: the first entry wins, so the lookup gives heart.png and
    // not other.png.
    visuals->speechVisuals = {{"heart", {"art/heart.png"}}, {"star", {"art/star.png"}}, {"heart", {"art/other.png"}}};
    actor->Init("", "");
    ASSERT_NE(actor->GetSpeechVisualsSprite("heart"), nullptr);
    EXPECT_EQ(actor->GetSpeechVisualsSprite("heart")->texture, "art/heart.png");
    EXPECT_EQ(actor->GetSpeechVisualsSprite("moon"), nullptr);
    // An actor without a SpeechVisualizer answers null, just as for an unknown name.
    EXPECT_EQ(MakeActor("mute")->GetSpeechVisualsSprite("heart"), nullptr);
}

TEST_F(ActorTest, ASelfInitialisingActorStartsIdleWithoutBeingSpawned) {
    engine::GameObject* object = MakeActorObject("placed");
    object->AddComponent<Root::ActorSelfInitializer>();
    // Init is not called by the test; the self initialiser has to do it within this one step.
    world->Step(0.125f);
    Actor* actor = object->GetComponent<Actor>();
    EXPECT_TRUE(actor->Initialized());
    EXPECT_EQ(Playing(*actor), "ambient");
}

TEST_F(ActorTest, ASequencerFiresItsTriggersOneDelayApart) {
    // Each trigger moves the machine one state on, so the state names when it fired.
    auto controller = engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "a", "type": "trigger"}, {"name": "b", "type": "trigger"}, {"name": "c", "type": "trigger"}],
      "layers": [{"name": "Base", "default": "S0", "states": [{"name": "S0"}, {"name": "Sa"}, {"name": "Sb"}, {"name": "Sc"}],
                  "transitions": [{"from": "S0", "to": "Sa", "conditions": [{"parameter": "a", "mode": "if"}]},
                                  {"from": "Sa", "to": "Sb", "conditions": [{"parameter": "b", "mode": "if"}]},
                                  {"from": "Sb", "to": "Sc", "conditions": [{"parameter": "c", "mode": "if"}]}]}]})",
                                                        "sequence.controller.json");
    // Stops the test if the JSON did not parse, since the following lines need the controller.
    ASSERT_TRUE(controller);
    engine::GameObject* object = world->CreateObject("sequencer");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* sequencer = object->AddComponent<Root::AnimatorSequencer>();
    // The order matches the chain of transitions, where each state is left by one trigger: a leads
    // to Sa, b from there to Sb, c to Sc.
    sequencer->animatorTriggers = {{animator, "a"}, {animator, "b"}, {animator, "c"}};
    std::vector<std::string> states;
    for (int i = 0; i < 9; ++i) {  // frames of 1/8 s: the delay of 0.25 s is two of them
        Frames(1);
        // Read after the frame has run, so entry i is the state at the end of frame i + 1. The
        // ninth frame shows that Sc stays.
        states.push_back(animator->GetCurrentStateInfo(0).name);
    }
    // It starts in frame 1 and fires in frames 3, 5 and 7, after the animator's step of that
    // frame: each state shows from the frame after.
    EXPECT_EQ(states, (std::vector<std::string>{"S0", "S0", "S0", "Sa", "Sa", "Sb", "Sb", "Sc", "Sc"}));
}

}  // namespace

namespace {

// The bubbles read the actors on show every frame from the list they join and leave; it must
// hold what a search of the world would find, in the same order.
TEST_F(ActorTest, TheFindableActorsAreWhatASearchFindsAfterEachChange) {
    engine::GameObject* hall = world->CreateObject("Hall");
    Actor* first = MakeActorObject("first")->GetComponent<Actor>();
    Actor* second = MakeActorObject("second")->GetComponent<Actor>();
    second->GetGameObject().SetParent(hall, false);
    Actor* third = MakeActorObject("third")->GetComponent<Actor>();
    // Each row has a name, a change and the number of actors expected after it, and the changes
    // add up. With the first disabled two are left; switching the hall off also hides the second,
    // which stands under it, leaving one. Moving the third under the active hall keeps the count
    // at three, but can change the order a search finds. None of these actors has been
    // initialised, so being listed does not depend on Init.
    testsupport::ExpectRosterFollowsSearch<Actor>(*world, {
        {"as made", [] {}, 3},
        {"the first disabled", [&] { first->SetEnabled(false); }, 2},
        {"the hall switched off", [&] { hall->SetActive(false); }, 1},
        {"the first enabled again", [&] { first->SetEnabled(true); }, 2},
        {"the hall switched on again", [&] { hall->SetActive(true); }, 3},
        {"the third moved under the hall", [&] { third->GetGameObject().SetParent(hall, false); }, 3},
        {"a fourth made", [&] { MakeActorObject("fourth"); }, 4},
        {"the second destroyed", [&] { world->Destroy(&second->GetGameObject()); Frames(1); }, 3},
    });
}

}  // namespace

namespace {

// The bubbles ask each actor for its speaker every frame and keep what they found; the
// answer must stay the one a lookup of the object gives, through adds and destroys.
TEST_F(ActorTest, TheSpeakerIsWhatALookupFindsAfterEachChange) {
    Actor* actor = MakeActorObject("talker")->GetComponent<Actor>();
    engine::GameObject& object = actor->GetGameObject();
    Root::BubbleSpeaker* first = nullptr;
    Root::BubbleSpeaker* second = nullptr;
    // The steps run in order on the same object. Destroying the first speaker still leaves the
    // second to be found, so an answer is expected until that one is gone too. The last step adds
    // a speaker after the answer was null, which catches a kept null that is not renewed.
    const struct {
        const char* step;
        std::function<void()> change;
        bool expectSome;
    } steps[] = {
        {"none yet", [] {}, false},
        {"one added", [&] { first = object.AddComponent<Root::BubbleSpeaker>(); }, true},
        {"a second added", [&] { second = object.AddComponent<Root::BubbleSpeaker>(); }, true},
        {"the first destroyed", [&] { world->Destroy(first); }, true},
        {"a frame later", [&] { Frames(1); }, true},
        {"the second destroyed", [&] { world->Destroy(second); Frames(1); }, false},
        {"a third added", [&] { object.AddComponent<Root::BubbleSpeaker>(); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        Root::BubbleSpeaker* found = object.GetComponent<Root::BubbleSpeaker>();
        // Checked apart from the comparison below, which would also pass if both the lookup and
        // the actor wrongly gave null.
        EXPECT_EQ(found != nullptr, s.expectSome);
        EXPECT_EQ(actor->Speaker(), found);
        EXPECT_EQ(actor->Speaker(), found);  // asked again: the kept answer
    }
}

}  // namespace
