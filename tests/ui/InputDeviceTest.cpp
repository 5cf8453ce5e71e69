// What the player's devices mean to the menus: the stick and the pad read as the game's input
// map binds them, the selection frame shows only for the keys, the pad and the stick (a mouse
// or touch player never sees it), and a frame never stays behind over what went away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_MainConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/Popup.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"
#include "ui/SkinableImage.h"

namespace {

using Root::AxisDirection;
using Root::InputManager;
using Root::InputView;
using Root::SelectableObject;

// The game's input map and one frame for player 0, as the base scene sets them up; views are
// objects whose selectables are their children.
class InputDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::Of(world_).SetDataFolder(GAME_TEST_DATA_DIR);
        config_ = world_.CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
        config_->useController = true;
        Root::ROOT_MainConfig::Use(config_);
        engine::GameObject* frameObject = world_.CreateObject("SelectionFrame0", nullptr, true);
        image_ = frameObject->AddComponent<Root::SkinableImage>();
        frame_ = frameObject->AddComponent<Root::FlyingSelectionFrame>();
        input_ = world_.CreateObject("InputManager")->AddComponent<InputManager>();
        input_->playerConfigs.push_back({});
        input_->playerConfigs[0].selectionFrame.Reset(frame_);
        input_->Init();
    }
    void TearDown() override { Root::ROOT_MainConfig::Use(nullptr); }

    template <class View = InputView>
    View* MakeView(const std::string& name, int selectables) {
        engine::GameObject* object = world_.CreateObject(name);
        auto* view = object->AddComponent<View>();
        for (int i = 0; i < selectables; ++i)
            world_.CreateObject(name + "_" + std::to_string(i), object)->AddComponent<SelectableObject>();
        view->Init();
        view->OverrideStartSlot(view->GetAllSelectableObjects().front().Get());
        return view;
    }
    Root::ROOT_PlayerUIController& Controller() { return *input_->GetAllControllers()[0]; }
    std::string Selected() {
        SelectableObject* s = Controller().CurSelectedObject();
        return s ? s->GetGameObject().Name() : "";
    }
    engine::ScriptedInput& Script() { return engine::Input::Of(world_).Script(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Step(1.0f / 60);
    }

    engine::World world_;
    Root::ROOT_MainConfig* config_ = nullptr;
    Root::SkinableImage* image_ = nullptr;
    Root::FlyingSelectionFrame* frame_ = nullptr;
    InputManager* input_ = nullptr;
};

// SDL's y axes grow downwards: pushing the stick up is a negative lefty.
TEST_F(InputDeviceTest, TheStickTheDpadAndTheArrowsPointWhereThePlayerPushes) {
    struct Case {
        const char* label;
        void (*push)(engine::ScriptedInput&);
        AxisDirection want;
    };
    const std::vector<Case> cases = {
        {"stick up", [](engine::ScriptedInput& in) { in.ControllerAxis(0, "lefty", -1); }, AxisDirection::N},
        {"stick down", [](engine::ScriptedInput& in) { in.ControllerAxis(0, "lefty", 1); }, AxisDirection::S},
        {"stick right", [](engine::ScriptedInput& in) { in.ControllerAxis(0, "leftx", 1); }, AxisDirection::E},
        {"stick left", [](engine::ScriptedInput& in) { in.ControllerAxis(0, "leftx", -1); }, AxisDirection::W},
        {"stick up and right", [](engine::ScriptedInput& in) { in.ControllerAxis(0, "leftx", 0.8f).ControllerAxis(0, "lefty", -0.8f); },
         AxisDirection::NE},
        {"d-pad up", [](engine::ScriptedInput& in) { in.ControllerButton(0, "dpup", true); }, AxisDirection::N},
        {"d-pad down", [](engine::ScriptedInput& in) { in.ControllerButton(0, "dpdown", true); }, AxisDirection::S},
        {"arrow up", [](engine::ScriptedInput& in) { in.KeyDown("Up"); }, AxisDirection::N},
    };
    Script().ConnectController(0);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.push(Script());
        Frames(2);
        EXPECT_EQ(input_->GetAxisDirection(Controller().GetAxisVector()), c.want);
        // Back to rest for the next case.
        Script().ControllerAxis(0, "leftx", 0).ControllerAxis(0, "lefty", 0).ControllerButton(0, "dpup", false)
            .ControllerButton(0, "dpdown", false).KeyUp("Up");
        Frames(5);
        EXPECT_EQ(input_->GetAxisDirection(Controller().GetAxisVector()), AxisDirection::None);
    }
}

TEST_F(InputDeviceTest, TheFrameShowsForKeysAndPadsAndHidesForTheMouseAndTouches) {
    struct Case {
        const char* label;
        void (*use)(engine::ScriptedInput&);
        bool frameShown;
    };
    // Each case starts from a mouse click, with the frame hidden.
    const std::vector<Case> cases = {
        {"another click", [](engine::ScriptedInput& in) { in.Click({5, 5}); }, false},
        {"a touch", [](engine::ScriptedInput& in) { in.Tap(1, {5, 5}); }, false},
        {"an arrow key", [](engine::ScriptedInput& in) { in.Key("Down"); }, true},
        {"Return", [](engine::ScriptedInput& in) { in.Key("Return"); }, true},
        {"the pad's d-pad", [](engine::ScriptedInput& in) { in.ConnectController(0).ControllerButton(0, "dpdown", true).ControllerButton(0, "dpdown", false); }, true},
        {"the pad's back button", [](engine::ScriptedInput& in) { in.ConnectController(0).ControllerButton(0, "back", true).ControllerButton(0, "back", false); }, true},
        {"the stick", [](engine::ScriptedInput& in) { in.ConnectController(0).ControllerAxis(0, "lefty", 1).ControllerAxis(0, "lefty", 0); }, true},
    };
    InputView* menu = MakeView("Menu", 1);
    input_->SetView(menu);
    Frames(1);
    EXPECT_TRUE(frame_->IsShown()) << "nothing was used yet: the start selection is framed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Script().Click({5, 5});
        Frames(3);
        EXPECT_TRUE(input_->PointerInUse());
        EXPECT_FALSE(frame_->IsShown());
        // A screen that opens now selects its start, unframed.
        InputView* screen = MakeView(std::string("Screen ") + c.label, 1);
        input_->SetView(screen);
        Frames(1);
        EXPECT_EQ(Selected(), std::string("Screen ") + c.label + "_0");
        EXPECT_FALSE(frame_->IsShown());
        c.use(Script());
        Frames(3);
        EXPECT_EQ(input_->PointerInUse(), !c.frameShown);
        EXPECT_EQ(frame_->IsShown(), c.frameShown && Controller().CurSelectedObject() != nullptr);
        input_->SetView(menu);
    }
}

TEST_F(InputDeviceTest, NoFrameStaysOverASelectionThatWentAwayOrAPopupThatClosed) {
    InputView* map = MakeView("Map", 2);
    input_->SetView(map);
    Frames(1);
    ASSERT_EQ(Selected(), "Map_0");
    ASSERT_TRUE(frame_->IsShown());
    // The selected object leaves the screen: its frame goes with it, and comes back with it.
    map->GetAllSelectableObjects()[0]->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(frame_->IsShown());
    map->GetAllSelectableObjects()[0]->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(frame_->IsShown());

    // A popup that took the input and closes by its close button (not its return button)
    // gives the input back to the screen under it, with that screen's selection framed.
    auto* journal = MakeView<Root::Popup>("Journal", 2);
    input_->SetView(journal);
    Frames(1);
    ASSERT_EQ(Selected(), "Journal_0");
    journal->Close();
    Frames(1);
    EXPECT_EQ(input_->CurrentView.Get(), map);
    EXPECT_EQ(Selected(), "Map_0");
    EXPECT_EQ(frame_->Target(), map->GetAllSelectableObjects()[0].Get());
    EXPECT_TRUE(frame_->IsShown());

    // A popup that never took the input leaves the current view alone when it closes.
    auto* notice = MakeView<Root::Popup>("Notice", 1);
    notice->Close();
    Frames(1);
    EXPECT_EQ(input_->CurrentView.Get(), map);
}

}  // namespace
