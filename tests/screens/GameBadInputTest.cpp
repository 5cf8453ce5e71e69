// The real game on a map that lacks the marker of a location (the shipped map with one marker
// taken out as it loads, before the map looks at its markers): the map still opens its bar,
// the levels still start from it, a second visit goes the same way, and the won level stays won.
// (With debug mode on, the missing marker is reported; ROOT_MapManager's own tests show that.)
#include <gtest/gtest.h>

#include <string>

#include "GameRoad.h"
#include "core/Reach.h"
#include "progress/ROOT_LevelData.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_NavbarPopup.h"

namespace {

struct MissingMarker {
    const char* marker;
    const char* what;
};

class GameWithoutAMarker : public game_road::GameRoad, public ::testing::WithParamInterface<MissingMarker> {
protected:
    // Each entry of the map loses the marker before the map checks its markers.
    void TakeTheMarkerOut() {
        Root::Reach<Root::ROOT_EventManager>()->MapLoaded.Add([this] {
            engine::GameObject* map = world_->FindByName("MapRoot");
            engine::GameObject* marker = map ? map->Find(std::string("MapBackground/") + GetParam().marker) : nullptr;
            if (marker) marker->SetActive(false);
            taken_ += marker != nullptr;
        });
    }
    int taken_ = 0;
};

TEST_P(GameWithoutAMarker, TheMapStillOpensItsBarAndPlaysAndTheProgressStays) {
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu());
    TakeTheMarkerOut();
    ASSERT_NO_FATAL_FAILURE(ThroughTheFirstLevel());
    EXPECT_EQ(taken_, 1);
    Root::ROOT_MapManager* map = Root::Reach<Root::ROOT_MapManager>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->locationMarkers.empty());
    for (const auto& marker : map->locationMarkers)
        EXPECT_NE(marker->GetGameObject().Name(), GetParam().marker) << "the map went on without it";
    auto* bar = dynamic_cast<Root::ROOT_NavbarPopup*>(Ui().navbarPopup.Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsOpen());
    ASSERT_NE(bar->FindLevelButton("4_2"), nullptr);
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_TRUE(Click(&bar->FindLevelButton("4_2")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    ASSERT_TRUE(Click("BriefingCloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !briefing->IsOpen(); }));

    // Out to the main menu and back: the map is entered again without the marker.
    const int menus = mainMenus_, maps = maps_;
    ASSERT_TRUE(Click(world_->FindByName("MapRoot")->Find("MapMenu/MainMenuButton")));
    ASSERT_TRUE(StepUntil([&] { return mainMenus_ > menus; }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    EXPECT_EQ(taken_, 2);
    bar = dynamic_cast<Root::ROOT_NavbarPopup*>(Ui().navbarPopup.Get());
    ASSERT_TRUE(bar && bar->IsOpen());
    // And a level starts from it.
    ASSERT_NE(bar->FindLevelButton("4_1"), nullptr);
    ASSERT_TRUE(Click(&bar->FindLevelButton("4_1")->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    playing_.clear();
    ASSERT_TRUE(Click("BriefingPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    EXPECT_TRUE(profile->GetLevelData("4_1")->completed);
    EXPECT_TRUE(profile->GetLevelData("4_2")->unlocked);
}

INSTANTIATE_TEST_SUITE_P(Markers, GameWithoutAMarker,
                         ::testing::Values(MissingMarker{"LocationMarker_4", "ThePlayersOwnPlace"},
                                           MissingMarker{"LocationMarker_1", "AnotherPlace"}),
                         [](const ::testing::TestParamInfo<MissingMarker>& info) { return std::string(info.param.what); });

}  // namespace
