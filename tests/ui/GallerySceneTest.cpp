// The widget gallery, opened by itself as `game --scene ui_gallery` opens it: every widget
// loads and draws, and the keyboard or a gamepad walks the selection over its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boot/CoreComponents.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "ui/InputManager.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;

// Counts the entries that contain the fragment, by adding the comparison's true as 1. An entry
// that holds it twice still counts once.
int Count(const engine::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (auto& e : log.Entries()) n += e.message.find(fragment) != std::string::npos;
    return n;
}

// A world set up to load scenes from the test data. Components are registered and the folders set
// in the constructor, before a test calls LoadScene, because a scene file can only be turned into
// objects once its types and paths are known.
struct GalleryWorld {
    engine::World world;
    GalleryWorld() {
        Root::RegisterCoreComponents();
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::SceneFiles::Of(world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        engine::RenderSystem::Of(world).SetScreenSize({1280, 640});
    }
    // The main config is set through a static function, so it does not go away with the world. It
    // is cleared here, before the world member is destroyed, so that a later test starts without
    // it.
    ~GalleryWorld() { Root::ROOT_MainConfig::Use(nullptr); }
    // Advances one sixtieth of a second and hands back the draw list by reference, so a caller
    // that wants this frame's items must read them before the next call.
    const engine::DrawList& Frame() {
        world.Step(1.0f / 60.0f);
        return engine::RenderSystem::Of(world).GetDrawList();
    }
    // An empty string stands for no manager, no player controller or no selection, so a test can
    // compare names without checking for null first.
    std::string Selected() {
        Root::InputManager* manager = Root::Reach<Root::InputManager>();
        if (!manager || manager->currentPlayerControllers.empty()) return "";
        Root::SelectableObject* s = manager->currentPlayerControllers.front()->CurSelectedObject();
        return s ? s->GetGameObject().Name() : "";
    }
};

TEST(Gallery, LoadsWithoutReportsAndDrawsEveryWidget) {
    // The capture starts before the world exists, so it also hears what setup and loading log.
    engine::LogCapture log;
    GalleryWorld s;
    ASSERT_NE(engine::SceneFiles::Of(s.world).LoadScene("ui_gallery", LoadSceneMode::Single), nullptr);
    for (int i = 0; i < 3; ++i) s.Frame();
    // The one line the gallery writes itself: the start selection, for scripted runs.
    for (auto& e : log.Entries())
        if (!(e.level == engine::LogLevel::Info && e.message == "Play Button selected")) ADD_FAILURE() << e.message;
    const engine::DrawList& list = s.Frame();
    for (const char* path : {"Canvas/Play Button", "Canvas/Slider/Handle Area/Handle", "Canvas/Scroll View/Content/Row 1",
                             "Canvas/Input Field/Placeholder", "Canvas/Dropdown/Label", "Canvas/Radial", "Canvas/Raw", "Crate", "Mesh",
                             "World Text", "Canvas/Previous Button", "Canvas/Next Button"}) {
        GameObject* o = s.world.FindByName(path);
        ASSERT_NE(o, nullptr) << path;
        // Items are looked up by instance id, so a widget that exists but draws nothing fails
        // here.
        EXPECT_FALSE(list.ItemsOf(o->InstanceId()).empty()) << path;
    }
}

struct WalkCase {
    const char* label;
    std::function<void(engine::ScriptedInput&)> down, right, press;
};

// The walk goes down from Play to Previous, then right to Next, then presses. Each input source
// gets its own world and its own log, so the keyboard's run cannot help the gamepad's and the
// count of presses starts at zero.
TEST(Gallery, TheKeyboardOrAGamepadAloneWalksTheSelectionAndPressesAButton) {
    auto pad = [](const char* button) {
        // Connects the pad on each call, then queues the press and the release together. The
        // button name is captured as a pointer, which is fine for the string literals passed here.
        return [button](engine::ScriptedInput& in) { in.ConnectController(0).ControllerButton(0, button, true).ControllerButton(0, button, false); };
    };
    auto key = [](const char* name) { return [name](engine::ScriptedInput& in) { in.Key(name); }; };
    for (const WalkCase& c : {WalkCase{"keyboard", key("Down"), key("Right"), key("Return")},
                              WalkCase{"gamepad", pad("dpdown"), pad("dpright"), pad("a")}}) {
        SCOPED_TRACE(c.label);
        engine::LogCapture log;
        GalleryWorld s;
        ASSERT_NE(engine::SceneFiles::Of(s.world).LoadScene("ui_gallery", LoadSceneMode::Single), nullptr);
        for (int i = 0; i < 3; ++i) s.Frame();
        EXPECT_EQ(s.Selected(), "Play Button");
        engine::ScriptedInput& in = engine::Input::Of(s.world).Script();
        c.down(in);
        for (int i = 0; i < 4; ++i) s.Frame();
        EXPECT_EQ(s.Selected(), "Previous Button");
        c.right(in);
        for (int i = 0; i < 4; ++i) s.Frame();
        EXPECT_EQ(s.Selected(), "Next Button");
        // Checked before the press: moving the selection onto a button must not press it.
        EXPECT_FALSE(log.Contains("Next Button pressed"));
        c.press(in);
        for (int i = 0; i < 4; ++i) s.Frame();
        // Exactly one, although four frames pass after the press.
        EXPECT_EQ(Count(log, "Next Button pressed"), 1);
        EXPECT_FALSE(log.Contains("Previous Button pressed"));
        EXPECT_FALSE(log.Contains("Play Button pressed"));
    }
}

}  // namespace
