/*
 * Checks the objective that follows the level's progress points: which points it keeps, what it
 * reports when they change and when it shows or hides them. Init picks the points by name from the
 * level manager's list and shows them. From then on a value change reports the average of the kept
 * points, and a completed point also scores towards the goal. The tests set the bars first and
 * then send the event by hand, as setting a value is not relied on to announce itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveFillNProgressBars.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;
using Display = SideObjectiveFillNProgressBars::ProgressDisplayType;

class FillNProgressBarsTest : public ObjectiveFixture {
protected:
    // The order of creation is the level's order, which the kept points must follow. The roof has
    // no bar, which covers points that carry their progress themselves.
    void SetUp() override {
        ObjectiveFixture::SetUp();
        well = Point("Well", true);
        fence = Point("Fence", true);
        roof = Point("Roof", false);
    }
    // A hidden progress point of the level, with a bar of its own or without one.
    TM_ProgressPoint* Point(const std::string& name, bool withBar) {
        engine::GameObject* object = world->CreateObject(name);
        auto* point = object->AddComponent<TM_ProgressPoint>();
        // The bar is a child object of the point, and the point refers to the slider on it.
        if (withBar) point->progressBar.Reset(world->CreateObject(name + " bar", object)->AddComponent<engine::Slider>());
        object->SetActive(false);
        levelManager->ProgressPoints.emplace_back(point);
        return point;
    }
    // Writes to the slider where there is one, else straight into the point's own progress, so the
    // cases can treat both sorts alike.
    void SetBar(TM_ProgressPoint* point, float value) {
        if (engine::Slider* slider = point->progressBar.Get()) slider->SetValue(value);
        else point->progress = value;
    }
    // The names must be in place before Init, because the kept points are already read right after
    // it.
    SideObjectiveFillNProgressBars* Open(std::vector<std::string> names, Display display, int goal = 2) {
        auto* objective = AddObjective<SideObjectiveFillNProgressBars>("Objective", goal);
        objective->progressBarNames = std::move(names);
        objective->progressDisplayType = display;
        objective->Init();
        return objective;
    }
    TM_ProgressPoint* well = nullptr;
    TM_ProgressPoint* fence = nullptr;
    TM_ProgressPoint* roof = nullptr;
};

TEST_F(FillNProgressBarsTest, TheNamedPointsAreKeptInTheLevelsOrderAndShown) {
    struct Case {
        std::vector<std::string> names;
        std::vector<TM_ProgressPoint*> kept;
    };
    // The names select but do not sort: {"Roof", "Well"} gives well, then roof. An unknown name is
    // passed over, and a list with nothing but unknown names keeps no point, unlike an empty list,
    // which keeps all three.
    const Case cases[] = {
        {{"Roof", "Well"}, {well, roof}},
        {{"Chimney", "Fence"}, {fence}},
        {{"Chimney"}, {}},
        {{}, {well, fence, roof}},
    };
    for (const Case& c : cases) {
        // An earlier case may have shown some points, so they are hidden again before Init.
        for (TM_ProgressPoint* p : {well, fence, roof}) p->GetGameObject().SetActive(false);
        auto* objective = Open(c.names, Display::Discrete);
        std::vector<TM_ProgressPoint*> kept;
        for (const auto& weak : objective->ProgressPoints()) kept.push_back(weak.Get());
        EXPECT_EQ(kept, c.kept) << c.names.size() << " names";
        for (TM_ProgressPoint* p : {well, fence, roof})
            EXPECT_EQ(p->GetGameObject().ActiveSelf(), std::find(c.kept.begin(), c.kept.end(), p) != c.kept.end()) << p->GetGameObject().Name();
        objective->Clear();
    }
}

TEST_F(FillNProgressBarsTest, AValueChangeReportsTheAverageBarOfTheKeptPointsInHundredths) {
    struct Case {
        std::vector<std::string> names;
        float well, fence, roof;
        int reported;
    };
    // Only kept points enter the average: 0.5 and 1.0 give 0.75, reported as 75. The fraction is
    // cut off, not rounded: 0.25 and 0.5 give 0.375, reported as 37. With no kept point the report
    // is 0, although the bars are full.
    const Case cases[] = {
        {{"Well", "Fence"}, 0.5f, 1.0f, 0.0f, 75},
        {{"Well", "Roof"}, 0.25f, 1.0f, 0.5f, 37},
        {{"Fence"}, 0.0f, 0.333f, 1.0f, 33},
        {{"Chimney"}, 1.0f, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        auto* objective = Open(c.names, Display::Discrete, 5);
        SetBar(well, c.well), SetBar(fence, c.fence), SetBar(roof, c.roof);
        // Any point's change counts, kept or not.
        events->OnProgressPointValueChange(roof);
        EXPECT_EQ(ProgressOf(objective), (std::vector<ObjectiveFixture::Progress>{{c.reported, 100}})) << c.names[0];
        objective->Clear();
    }
}

TEST_F(FillNProgressBarsTest, ACompletedPointScoresThenReportsTheAverage) {
    auto* objective = Open({"Well", "Fence"}, Display::Discrete, 2);
    SetBar(well, 1.0f);
    events->OnProgressPointComplete(well);
    SetBar(fence, 1.0f);
    events->OnProgressPointComplete(fence);
    // Each completion gives two reports, the score out of the goal and then the average out of
    // 100. The well alone gives 1 of 2 and (1.0 + 0.0) / 2 = 50. The last average still arrives
    // although the score before it met the goal.
    EXPECT_EQ(ProgressOf(objective), (std::vector<ObjectiveFixture::Progress>{{1, 2}, {50, 100}, {2, 2}, {100, 100}}));
    EXPECT_EQ(CompletionsOf(objective), std::vector<bool>{true});
}

TEST_F(FillNProgressBarsTest, OnlyTheContinuousDisplayMovesThePanelsBarWithTheAverage) {
    // Discrete runs first, so its expected 0 cannot be disturbed by the fill that the continuous
    // round leaves on the same bar.
    for (Display display : {Display::Discrete, Display::Continous}) {
        auto* objective = Open({"Well", "Fence"}, display, 4);
        SetBar(well, 0.5f);
        SetBar(fence, 0.0f);
        events->OnProgressPointValueChange(well);
        EXPECT_FLOAT_EQ(bar->fillAmount, display == Display::Continous ? 0.25f : 0.0f) << static_cast<int>(display);
        objective->Clear();
    }
}

TEST_F(FillNProgressBarsTest, AFailureHidesTheKeptPointsOnlyWhenAsked) {
    struct Case {
        bool hideOnFail, success;
        bool shownAfter;
    };
    // The first case leaves both points hidden, so the second also relies on Init showing them
    // again. The last one shows that hideOnFail has no effect on a success.
    const Case cases[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        auto* objective = AddObjective<SideObjectiveFillNProgressBars>();
        objective->progressBarNames = {"Well", "Fence"};
        objective->hideOnFail = c.hideOnFail;
        objective->Init();
        objective->Complete(c.success);
        EXPECT_EQ(well->GetGameObject().ActiveSelf(), c.shownAfter) << c.hideOnFail << c.success;
        EXPECT_EQ(fence->GetGameObject().ActiveSelf(), c.shownAfter) << c.hideOnFail << c.success;
        EXPECT_FALSE(roof->GetGameObject().ActiveSelf());
        objective->Clear();
    }
}

}  // namespace
