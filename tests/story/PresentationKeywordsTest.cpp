// Each presentation keyword makes its own event kind from the row's cells, with the checks
// and messages of its row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "story/TimelineEventCAMERA.h"
#include "story/TimelineEventCREDITSLINE.h"
#include "story/TimelineEventCUTSCENETEXT.h"
#include "story/TimelineEventFADEIN.h"
#include "story/TimelineEventFADEOUT.h"
#include "story/TimelineEventSOUND.h"
#include "story/TimelineEventTEXT.h"
#include "story/TimelineEventTHEME.h"
#include "story/TimelineEventTOGGLE.h"
#include "story/TimelineEventVIDEO.h"

namespace {

using Root::ROOT_Timeline;
using storytest::Cells;
using Type = ROOT_Timeline::TimelineType;

// Adds nothing to TimelineFixture; Build, TimelineErrors, ConnectMechanic and mechanic used below
// all come from there.
class PresentationKeywordsTest : public storytest::TimelineFixture {};

// Gives null both when index is past the last event and when the event there is of another kind,
// so a null check on the result also checks which kind the keyword built.
template <class T>
T* As(ROOT_Timeline* timeline, size_t index = 0) {
    return index < timeline->events.size() ? dynamic_cast<T*>(timeline->events[index].Get()) : nullptr;
}

struct KeywordCase {
    const char* name;
    // Trailing cells may be left out: {"FADEOUT", "0"} stops after the delay. An empty string
    // holds a place when a later cell is needed.
    Cells row;  // event, delay, duration, actor, place, arg, text
    // Fragments looked for in the reported messages, in the same order. The count has to match
    // too, so an empty list means the row must report nothing.
    std::vector<std::string> errors;
    // May be nullptr when the messages are all there is to test; the loop then skips the call.
    std::function<void(ROOT_Timeline*)> check;
};

TEST_F(PresentationKeywordsTest, EachKeywordMakesItsKindWithItsChecksAndMessages) {
    using Deque = std::deque<std::string>;
    const std::vector<KeywordCase> cases = {
        {"TOGGLE with states", {"TOGGLE", "0", "", "Lamp", "", "2 0"}, {},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventTOGGLE>(t);
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->ObjectName(), "Lamp");
             // The arg cell is split at the space and keeps its order, so "2 0" becomes the states
             // 2 and then 0.
             EXPECT_EQ(e->States(), (Deque{"2", "0"}));
             EXPECT_EQ(e->timeline.Get(), t);
         }},
        {"TOGGLE without an actor", {"TOGGLE", "0", "", "", "", "1"}, {"TOGGLE event has to have actor"},
         [](ROOT_Timeline* t) { ASSERT_NE(As<Root::TimelineEventTOGGLE>(t), nullptr); }},
        {"SCENE activating", {"SCENE", "0", "", "4_workshop", "", "1"}, {},
         [](ROOT_Timeline* t) {
             // A SCENE row has no event kind of its own here: it builds a toggle whose object is
             // the scene named in the actor cell.
             auto* e = As<Root::TimelineEventTOGGLE>(t);
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->ObjectName(), "4_workshop");
             EXPECT_EQ(e->States(), (Deque{"1"}));
             // Nothing has been played at this point, so the active scene is recorded while the
             // row is being built.
             EXPECT_EQ(t->CurrentSheetActiveScene, "4_workshop");
         }},
        {"SCENE deactivating", {"SCENE", "0", "", "4_workshop", "", "0"}, {},
         [](ROOT_Timeline* t) { EXPECT_EQ(t->CurrentSheetActiveScene, ""); }},
        {"SCENE without a name", {"SCENE", "0", "", "", "", "1"}, {"SCENE event has to have scene name!"}, nullptr},
        {"SCENE with two names", {"SCENE", "0", "", "a b", "", "1"}, {"SCENE event can only have one scene name!"},
         [](ROOT_Timeline* t) { EXPECT_EQ(t->CurrentSheetActiveScene, "a"); }},
        {"SCENE without an arg", {"SCENE", "0", "", "a"}, {"SCENE event has to have #arg parameter!"}, nullptr},
        {"SCENE with two args", {"SCENE", "0", "", "a", "", "1 0"}, {"SCENE event can only have one #arg parameter (1 or 0)!"},
         nullptr},
        {"SCENE with another number", {"SCENE", "0", "", "a", "", "2"}, {"SCENE event #arg parameter can only be 1 or 0!"},
         [](ROOT_Timeline* t) { EXPECT_EQ(t->CurrentSheetActiveScene, ""); }},
        {"CAMERA with all three", {"CAMERA", "0", "2", "", "1.5 -2 3"}, {},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventCAMERA>(t);
             ASSERT_NE(e, nullptr);
             // The three numbers of the place cell are x, y and size in that order, so "1.5 -2 3"
             // gives position (1.5, -2) and scale 3.
             EXPECT_FLOAT_EQ(e->Position().x, 1.5f);
             EXPECT_FLOAT_EQ(e->Position().y, -2);
             EXPECT_FLOAT_EQ(e->Scale(), 3);
             EXPECT_FLOAT_EQ(e->Duration(), 2);
         }},
        {"CAMERA with no place", {"CAMERA", "0", "1"}, {},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventCAMERA>(t);
             ASSERT_NE(e, nullptr);
             // An empty place is allowed and reports nothing: position stays at 0 and scale at 1.
             EXPECT_FLOAT_EQ(e->Position().x, 0);
             EXPECT_FLOAT_EQ(e->Scale(), 1);
         }},
        {"CAMERA with size 0", {"CAMERA", "0", "", "", "1 2 0"}, {"CAMERA size(third number in #place) must be greater than 0"},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventCAMERA>(t);
             ASSERT_NE(e, nullptr);
             EXPECT_FLOAT_EQ(e->Position().x, 1);
             EXPECT_FLOAT_EQ(e->Position().y, 2);
             // Only the refused size falls back to 1; the x and y read before it are kept.
             EXPECT_FLOAT_EQ(e->Scale(), 1);
         }},
        {"CAMERA with a word for a number", {"CAMERA", "0", "", "", "left 2"}, {"CAMERA #place items must be numbers"},
         [](ROOT_Timeline* t) { EXPECT_FLOAT_EQ(As<Root::TimelineEventCAMERA>(t)->Position().x, 0); }},
        {"FADEIN", {"FADEIN", "0", "1.5"}, {},
         [](ROOT_Timeline* t) { EXPECT_FLOAT_EQ(As<Root::TimelineEventFADEIN>(t)->Duration(), 1.5f); }},
        {"FADEOUT without a duration", {"FADEOUT", "0"}, {},
         [](ROOT_Timeline* t) { EXPECT_LT(As<Root::TimelineEventFADEOUT>(t)->Duration(), 0); }},
        {"TEXT", {"TEXT", "0", "", "", "", "", "ui_intro_line_1"}, {},
         [](ROOT_Timeline* t) { EXPECT_EQ(As<Root::TimelineEventTEXT>(t)->Text(), "ui_intro_line_1"); }},
        {"CUTSCENETEXT", {"CUTSCENETEXT", "0", "3", "", "", "", "Years later"}, {},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventCUTSCENETEXT>(t);
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->Text(), "Years later");
             EXPECT_FLOAT_EQ(e->Duration(), 3);
         }},
        // No translations loaded: the key is its own text.
        {"CREDITS_LINE", {"CREDITS_LINE", "0", "", "", "", "", "ui_credits_title"}, {},
         [](ROOT_Timeline* t) { EXPECT_EQ(As<Root::TimelineEventCREDITSLINE>(t)->Text(), "ui_credits_title"); }},
        {"SOUND without an arg", {"SOUND", "0"}, {"SOUND event can't have empty #arg field"},
         [](ROOT_Timeline* t) { EXPECT_NE(As<Root::TimelineEventSOUND>(t), nullptr); }},
        {"SOUND", {"SOUND", "0", "", "", "", "rain(amb)"}, {}, [](ROOT_Timeline* t) { EXPECT_NE(As<Root::TimelineEventSOUND>(t), nullptr); }},
        {"THEME", {"THEME", "0", "2", "cafe_morning"}, {},
         [](ROOT_Timeline* t) {
             auto* e = As<Root::TimelineEventTHEME>(t);
             ASSERT_NE(e, nullptr);
             // The theme name is read from the actor cell, not from arg or text.
             EXPECT_EQ(e->Name(), "cafe_morning");
             EXPECT_FLOAT_EQ(e->Duration(), 2);
         }},
        {"THEME without a name", {"THEME", "0"}, {}, [](ROOT_Timeline* t) { EXPECT_EQ(As<Root::TimelineEventTHEME>(t)->Name(), ""); }},
        {"VIDEO takes the first arg", {"VIDEO", "0", "", "", "", "opening other"}, {},
         [](ROOT_Timeline* t) { EXPECT_EQ(As<Root::TimelineEventVIDEO>(t)->Arg(), "opening"); }},
    };
    for (const KeywordCase& c : cases) {
        // Names the case in each failure, including those raised inside its check lambda.
        SCOPED_TRACE(c.name);
        // The error list outlives a single Build, so messages from the previous case would spoil
        // the count below.
        TimelineErrors().clear();
        ROOT_Timeline* timeline = Build({c.row});
        // Holds for the faulty rows as well: a row that reports an error still yields its one
        // event.
        ASSERT_EQ(timeline->events.size(), 1u);
        // Has to be an ASSERT, because the loop below indexes TimelineErrors() by the positions of
        // c.errors.
        ASSERT_EQ(TimelineErrors().size(), c.errors.size());
        for (size_t i = 0; i < c.errors.size(); ++i)
            EXPECT_NE(TimelineErrors()[i].find(c.errors[i]), std::string::npos) << TimelineErrors()[i];
        // An ASSERT that fails inside the lambda returns from the lambda only, so the remaining
        // cases still run. The ASSERTs above end the whole test.
        if (c.check) c.check(timeline);
    }
}

TEST_F(PresentationKeywordsTest, TheLastOfTwoActivatingScenesIsTheActiveOne) {
    // A is replaced by B, and switching off C leaves B in place because C was not the active one.
    ROOT_Timeline* timeline = Build({{"SCENE", "0", "", "A", "", "1"}, {"SCENE", "0", "", "B", "", "1"}, {"SCENE", "0", "", "C", "", "0"}});
    EXPECT_EQ(timeline->CurrentSheetActiveScene, "B");
}

TEST_F(PresentationKeywordsTest, AnOutrosFirstCameraMoveTakesASecondWhenItHasNoDuration) {
    // The empty duration cell reads as a negative duration, which is how the checks below tell
    // "not given" from a real length.
    const Cells still{"CAMERA", "0", "", "", "1 1 1"};
    const Cells timed{"CAMERA", "0", "3", "", "1 1 1"};
    ROOT_Timeline* outro = Build({still, still}, Type::Outro);
    // The first camera row of an outro gets 1 in place of the missing duration.
    EXPECT_FLOAT_EQ(As<Root::TimelineEventCAMERA>(outro, 0)->Duration(), 1);
    EXPECT_LT(As<Root::TimelineEventCAMERA>(outro, 1)->Duration(), 0);  // later rows keep theirs
    // Building that first row clears the flag, which is why the second identical row keeps its
    // negative duration.
    EXPECT_FALSE(outro->firstOutroCameraEvent);
    // A duration written in the row wins over the one-second default, and an intro gets no default
    // at all.
    EXPECT_FLOAT_EQ(As<Root::TimelineEventCAMERA>(Build({timed}, Type::Outro))->Duration(), 3);
    EXPECT_LT(As<Root::TimelineEventCAMERA>(Build({still}, Type::Intro))->Duration(), 0);
}

TEST_F(PresentationKeywordsTest, PresentationRowsNeverReachTheMechanic) {
    // Connected before Build, so that a row passed on to the mechanic would have somewhere to show
    // up.
    ConnectMechanic();
    Build({{"CAMERA", "0"}, {"FADEIN", "0"}, {"TEXT", "0"}, {"SOUND", "0", "", "", "", "x"}, {"VIDEO", "0", "", "", "", "v"}});
    EXPECT_TRUE(mechanic.asked.empty());
}

}  // namespace
