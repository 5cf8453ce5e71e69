/*
 * Loads two scene documents written as JSON and checks that the values land in the matching
 * component fields. Both tests go the same way: register the component types, create a world and
 * scene, build the objects, finish the load, then find objects by name and read their fields.
 * References in the documents are object paths from a root, and enum values are plain numbers, so
 * the expectations also fix which number means which constant. The second test takes one world
 * step as well, since a station gives out its buttons at start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/scene/SceneLoader.h"
#include "ui/Button.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableButton.h"
#include "ui/SelectableButtonGroup.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableSlider.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableStation.h"

namespace {

using B = Root::ActionButtonType;
using D = Root::AxisDirection;

// What a screen's scene says about its selectables reaches them.
TEST(SelectableComponents, SceneFieldsReachTheSelectables) {
    // The type names in the document are looked up during the build, so the components have to be
    // registered first.
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Scene& scene = world.CreateScene("screen");
    // Volume comes first in the slot's list though Play stands first on the canvas, so the list
    // order can be told from the scene order. Place refers to itself: its map takes the slot on
    // the same object both as current slot and as list entry.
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
    // Capturing starts before the build so that errors from both the build and the load are
    // counted.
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
    // The number 1 reads as ButtonDown here, while in the direction list 1 is N and 5 is S.
    EXPECT_EQ(button->interactionButtons, std::vector<B>{B::ButtonDown});
    EXPECT_EQ(button->directionButtons, (std::vector<D>{D::N, D::S}));
    // The document gives only an object path; the field's type picks the rect transform out of it.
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
    // The entries come back as the slider and the button themselves, since a path to an object
    // resolves to the selectable component on it.
    EXPECT_EQ(slot->selectableObjects[0].Get(), slider);
    EXPECT_EQ(slot->selectableObjects[1].Get(), button);
    auto* map = place->GetComponent<Root::SelectableMap>();
    EXPECT_EQ(map->currentSlot.Get(), slot);
    ASSERT_EQ(map->slots.size(), 1u);
    EXPECT_FALSE(map->AllowSelectionOutsideMap());
    EXPECT_EQ(map->onCloseAction, Root::SelectableMap::OnCloseAction::CloseParentPopup);
}

// The records inside a station, a button group and the UI manager's hint sets.
TEST(SelectableComponents, StationGroupAndHintSetRecordsComeFromTheScene) {
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Scene& scene = world.CreateScene("screen");
    // Only interaction1 and interaction2 get an object. interaction1 names no button and so takes
    // one at start, while interaction2 asks for number 4, which reads as ButtonUp. A reference
    // with a component entry names the component it wants, such as the Tray's Transform.
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Oven", "components": [
            {"type": "SelectableStation", "keyObjectType": 2,
             "interaction1": {"interactionObject": {"ref": "Oven/Door"}},
             "interaction2": {"interactionObject": {"ref": "Oven/Tray"}, "customInteractionButton": 4,
                              "controllerHintPlaceTransform": {"ref": "Oven/Tray", "component": "Transform"}}}],
         "children": [{"name": "Door"}, {"name": "Tray"}]},
        {"name": "Canvas", "rect": {}, "children": [
            {"name": "Offer", "rect": {}, "components": [
                {"type": "SelectableButtonGroup", "showHints": false, "_interactions": [
                    {"interactionButton": {"ref": "Canvas/Offer/Buy"}, "actionType": 2,
                     "hintMatch": {"ref": "Canvas/Offer/Buy", "component": "RectTransform"}}]}],
             "children": [{"name": "Buy", "rect": {}, "components": [{"type": "Button"}]}]},
            {"name": "HintAny", "rect": {}}]},
        {"name": "UI", "components": [{"type": "ROOT_UIManager", "_controllerHintSets": [
            {"controllerHintAny": {"ref": "Canvas/HintAny", "component": "RectTransform"}}]}]}]})");
    engine::LogCapture capture;
    engine::SceneLoader::Build(world, scene, doc, "screen.json");
    world.FinishSceneLoad(scene);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << "the scene loads cleanly";

    engine::GameObject* oven = scene.FindRoot("Oven");
    auto* station = oven->GetComponent<Root::SelectableStation>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->keyObjectType, Root::SelectableStation::ObjectType::Interaction2);
    EXPECT_EQ(station->interaction1.interactionObject.Get(), oven->Find("Door"));
    EXPECT_EQ(station->interaction2.customInteractionButton, B::ButtonUp);
    // Compared by address: the field must point at the Tray's own transform, not at one with equal
    // values.
    EXPECT_EQ(station->interaction2.controllerHintPlaceTransform.Get(), &oven->Find("Tray")->GetTransform());
    world.Step(1.0f / 60.0f);  // start: the buttons are assigned
    // interaction3 has no object in the document, so it is left out and the list holds two entries
    // instead of three.
    ASSERT_EQ(station->Interactions().size(), 2u);
    EXPECT_EQ(station->Interactions()[0]->interactionButton, B::ButtonLeft);
    EXPECT_EQ(station->Interactions()[1]->interactionButton, B::ButtonUp);

    engine::GameObject* offer = scene.FindRoot("Canvas")->Find("Offer");
    auto* group = offer->GetComponent<Root::SelectableButtonGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->showHints);
    ASSERT_EQ(group->_interactions.size(), 1u);
    EXPECT_EQ(group->_interactions[0].ActionType(), B::ButtonRight);
    // The plain type name Button gives the engine's button, while Root.Button in the first test
    // gives the game's own class.
    EXPECT_EQ(group->_interactions[0].InteractionButton(), offer->Find("Buy")->GetComponent<engine::Button>());
    EXPECT_EQ(group->_interactions[0].HintMatch(), offer->Find("Buy")->GetRectTransform());

    auto* ui = scene.FindRoot("UI")->GetComponent<Root::ROOT_UIManager>();
    ASSERT_EQ(ui->_controllerHintSets.size(), 1u);
    EXPECT_EQ(ui->_controllerHintSets[0].controllerHintAny.Get(), scene.FindRoot("Canvas")->Find("HintAny")->GetRectTransform());
    // A marker the document leaves out stays null instead of failing the load.
    EXPECT_EQ(ui->_controllerHintSets[0].controllerHintUp.Get(), nullptr);
}

}  // namespace
