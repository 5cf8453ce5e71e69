#include <gtest/gtest.h>

#include "TimelineFixture.h"
#include "story/TimelineEventDummy.h"
#include "story/TimelineExtensions.h"

namespace {

class TimelineEventTest : public storytest::TimelineFixture {
protected:
    template <class T>
    T* Make() {
        return object->AddComponent<T>();
    }
};

TEST_F(TimelineEventTest, PlayingRaisesTheStartAndPlayingAgainStartsOver) {
    auto* event = Make<storytest::HoldEvent>();
    event->TryPlaying();
    EXPECT_TRUE(event->Started);
    EXPECT_FALSE(event->Finished);
    EXPECT_EQ(event->plays, 1);
    event->Finish();
    EXPECT_FALSE(event->Skipable());
    event->TryPlaying();
    EXPECT_FALSE(event->Finished);  // cleared before it prepares again
    EXPECT_EQ(event->plays, 2);
    EXPECT_EQ(Starts().size(), 2u);
}

TEST_F(TimelineEventTest, AnEmptyEventEndsStartedAndFinishedWhicheverWayItRuns) {
    using Run = void (*)(Root::TimelineEvent&);
    const Run runs[] = {
        [](Root::TimelineEvent& e) { e.TryPlaying(); },
        [](Root::TimelineEvent& e) { e.Skip(); },
        [](Root::TimelineEvent& e) { e.PlayEmpty(); },
        [](Root::TimelineEvent& e) { e.ForceFinish(); },
    };
    for (Run run : runs) {
        auto* dummy = Make<Root::TimelineEventDummy>();
        run(*dummy);
        EXPECT_TRUE(dummy->Started);
        EXPECT_TRUE(dummy->Finished);
    }
}

TEST_F(TimelineEventTest, MultiSkipWithoutStepsOnlyPausesOrPlays) {
    Root::ROOT_Timeline* timeline = Build({{"X"}, {"Y"}});
    Root::TimelineExtensions::MultiSkip(*timeline, 0, true);
    EXPECT_TRUE(timeline->IsPaused);
    EXPECT_EQ(timeline->CurrentBlockIndex(), 0);
    Root::TimelineExtensions::MultiSkip(*timeline, 1, false);
    EXPECT_FALSE(timeline->IsPaused);
    EXPECT_TRUE(timeline->Started);
    EXPECT_EQ(timeline->CurrentBlockIndex(), 1);
}

}  // namespace
