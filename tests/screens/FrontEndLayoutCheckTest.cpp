// The layout check itself: each kind of fault it names is found, and a clean screen has none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "support/LayoutCheck.h"

namespace {

const char* kScreen = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]}],
  "children": [
    {"name": "Fine", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, 200]},
     "components": [{"type": "Image", "color": "#336699FF"}, {"type": "Button"}]},
    {"name": "Empty", "rect": {"sizeDelta": [200, 50], "anchoredPosition": [0, 100]},
     "components": [{"type": "Text", "text": "  "}]},
    {"name": "Invisible", "rect": {"sizeDelta": [50, 50], "anchoredPosition": [-300, 100]},
     "components": [{"type": "Image", "color": "#FFFFFF00"}]},
    {"name": "OffScreen", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [700, 0]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}]},
    {"name": "Masked", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [-400, -200]},
     "components": [{"type": "RectMask"}],
     "children": [{"name": "Spill", "rect": {"sizeDelta": [300, 40]}, "components": [{"type": "Image", "color": "#FFFFFFFF"}]}]},
    {"name": "Left", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}, {"type": "Button"}]},
    {"name": "Right", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [150, -100]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}, {"type": "Button"}]},
    {"name": "Hidden", "active": false, "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Text", "text": ""}]}
  ]}]})";

TEST(FrontEndLayoutCheck, EachFaultIsNamedAndNothingElse) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("screen");
    engine::SceneLoader::Build(world, scene, nlohmann::json::parse(kScreen), "screen.json");
    world.FinishSceneLoad(scene);
    engine::RenderSystem::Of(world).SetScreenSize({1280, 720});
    for (int frame = 0; frame < 3; ++frame) world.Step(0.02f);
    std::set<std::string> found;
    for (const testsupport::LayoutIssue& issue : testsupport::LayoutCheck::Check(*scene.FindRoot("Canvas")))
        found.insert(issue.kind + " " + issue.path);
    const std::set<std::string> expected = {"blank Canvas/Empty", "blank Canvas/Invisible", "clipped Canvas/OffScreen",
                                            "clipped Canvas/Masked/Spill", "overlap Canvas/Left"};
    EXPECT_EQ(found, expected);
}

}  // namespace
