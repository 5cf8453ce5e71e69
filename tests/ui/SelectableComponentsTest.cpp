#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "ui/Button.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/SelectableButton.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableSlider.h"
#include "ui/SelectableSlot.h"

namespace {

using B = Root::ActionButtonType;
using D = Root::AxisDirection;

// What a screen's scene says about its selectables reaches them.
TEST(SelectableComponents, SceneFieldsReachTheSelectables) {
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Scene& scene = world.CreateScene("screen");
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Canvas", "rect": {"sizeDelta": [1280, 640]}, "children": [
            {"name": "Play", "rect": {"sizeDelta": [200, 80]}, "components": [
                {"type": "Root.Button"},
                {"type": "SelectableButton", "interactionButtons": [1], "directionButtons": [1, 5],
                 "FrameTargetRect": {"ref": "Canvas/Play"}, "AutoSelect": true}]},
            {"name": "Volume", "rect": {"sizeDelta": [300, 40]}, "components": [
                {"type": "SelectableSlider", "numberOfSteps": 10, "DontRequireSelect": true}]},
            {"name": "Frame", "rect": {}, "components": [{"type": "FlyingSelectionFrame"}]}]},
        {"name": "Place", "components": [
            {"type": "SelectableSlot", "selectableObjects": [{"ref": "Canvas/Volume"}, {"ref": "Canvas/Play"}]},
            {"type": "SelectableMap", "currentSlot": {"ref": "Place"}, "_allowSelectionOutsideMap": false,
             "onCloseAction": 1, "slots": [{"ref": "Place"}]}]}]})");
    engine::LogCapture capture;
    engine::SceneLoader::Build(world, scene, doc, "screen.json");
    world.FinishSceneLoad(scene);  // wakes the components
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << "the scene loads cleanly";

    engine::GameObject* canvas = scene.FindRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* play = canvas->Find("Play");
    ASSERT_NE(play, nullptr);
    auto* button = play->GetComponent<Root::SelectableButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->interactionButtons, std::vector<B>{B::ButtonDown});
    EXPECT_EQ(button->directionButtons, (std::vector<D>{D::N, D::S}));
    EXPECT_EQ(button->GetFrameTarget(), play->GetRectTransform());
    EXPECT_TRUE(button->AutoSelect);
    EXPECT_EQ(button->_button.Get(), play->GetComponent<Root::Button>());  // taken from its object

    auto* slider = canvas->Find("Volume")->GetComponent<Root::SelectableSlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->numberOfSteps, 10);
    EXPECT_TRUE(slider->DontRequireSelect);
    EXPECT_NE(canvas->Find("Frame")->GetComponent<Root::FlyingSelectionFrame>(), nullptr);

    engine::GameObject* place = scene.FindRoot("Place");
    auto* slot = place->GetComponent<Root::SelectableSlot>();
    ASSERT_EQ(slot->selectableObjects.size(), 2u);
    EXPECT_EQ(slot->selectableObjects[0].Get(), slider);
    EXPECT_EQ(slot->selectableObjects[1].Get(), button);
    auto* map = place->GetComponent<Root::SelectableMap>();
    EXPECT_EQ(map->currentSlot.Get(), slot);
    ASSERT_EQ(map->slots.size(), 1u);
    EXPECT_FALSE(map->AllowSelectionOutsideMap());
    EXPECT_EQ(map->onCloseAction, Root::SelectableMap::OnCloseAction::CloseParentPopup);
}

}  // namespace
