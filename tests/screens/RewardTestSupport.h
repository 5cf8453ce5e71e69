/*
 * Builds the objects of the reward screens in code, in the world that the core fixture provides.
 * The helpers that make objects go through Rect, which sizes them, and then add the components a
 * test needs. FlyingCanvas and CurrencyCanvas also store what they build in the shared UI manager,
 * so SetUp has to run before them. Flyer wakes a template that FlyingTemplate built asleep, and
 * CurrencyCanvas steps the world once before it returns, so a test that measures time should read
 * Now after calling it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_FlyingObject.h"
#include "ui/ROOT_UIManager.h"

namespace rewardtest {

// A world with a UI manager; helpers build the reward screens' objects in code.
class RewardFixture : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ui_ = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    }

    engine::GameObject* Rect(const std::string& name, engine::GameObject* parent = nullptr, engine::Vec2 size = {100, 100},
                             bool active = true) {
        engine::GameObject* o = world_->CreateObject(name, parent, true);
        o->GetRectTransform()->SetSizeDelta(size);
        // Activity is set last, so an inactive object already has its size when it is switched
        // off.
        o->SetActive(active);
        return o;
    }
    template <class T>
    T* Add(engine::GameObject* o) {
        return o->AddComponent<T>();
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text = "") {
        engine::Text* t = Rect(name, parent)->AddComponent<engine::Text>();
        t->text = text;
        return t;
    }
    engine::Button* ButtonOn(const std::string& name, engine::GameObject* parent) {
        return Rect(name, parent)->AddComponent<engine::Button>();
    }
    // A controller that cannot be set fails the test but does not stop it, and the animator is
    // returned either way.
    engine::Animator* AnimatorOn(engine::GameObject* o, const std::string& controller) {
        engine::Animator* a = o->AddComponent<engine::Animator>();
        EXPECT_TRUE(a->SetController(controller)) << controller;
        return a;
    }
    // Reads layer 0 only. A null animator or one without layers gives an empty name, so a
    // comparison fails instead of crashing.
    static std::string StateOf(engine::Animator* a) {
        return a && a->LayerCount() > 0 ? a->GetCurrentStateInfo(0).name : std::string();
    }

    // The UI manager's flying canvas, of the given size around the origin.
    Root::ROOT_FlyingCanvas* FlyingCanvas(engine::Vec2 size = {1000, 600}, bool onTop = false) {
        // The flag picks both the object's name and the manager's field; a second call with the
        // same flag replaces the pointer and leaves the first object in the world.
        engine::GameObject* o = Rect(onTop ? "FlyingCanvasOnTop" : "FlyingCanvas", nullptr, size);
        auto* canvas = o->AddComponent<Root::ROOT_FlyingCanvas>();
        (onTop ? ui_->flyingCanvasOnTop : ui_->flyingCanvas) = canvas;
        return canvas;
    }
    // An inactive flying template: a root with the flying object and a 40 x 40 image child.
    engine::GameObject* FlyingTemplate(const std::string& controller = "flying_coin", float flyingTime = 10) {
        engine::GameObject* root = Rect("FlyingTemplate", nullptr, {40, 40}, false);
        engine::GameObject* picture = Rect("Image", root, {40, 40});
        auto* image = picture->AddComponent<engine::Image>();
        auto* flying = root->AddComponent<Root::ROOT_FlyingObject>();
        flying->_image = image;
        flying->flyingTime = flyingTime;
        // An empty controller name leaves the flying object without an animator.
        if (!controller.empty()) flying->animator = AnimatorOn(root, controller);
        return root;
    }
    // An active flying object made from a template, not yet launched.
    Root::ROOT_FlyingObject* Flyer(const std::string& controller = "flying_coin", engine::GameObject* parent = nullptr) {
        engine::GameObject* root = FlyingTemplate(controller);
        // The parent is set while the root is still inactive, so the flyer wakes up in its final
        // place.
        if (parent) root->SetParent(parent, false);
        root->SetActive(true);
        return root->GetComponent<Root::ROOT_FlyingObject>();
    }
    // The UI manager's currency counter: a full panel holding the counter (with its count
    // text and animator) at `at`, a simple panel, and a layer above the popups.
    Root::ROOT_CurrencyCanvas* CurrencyCanvas(engine::Vec3 at = {300, 200, 0}) {
        engine::GameObject* root = Rect("CurrencyCanvas", nullptr, {1000, 600});
        engine::GameObject* full = Rect("Full", root);
        engine::GameObject* counter = Rect("PremiumCounter", full, {180, 60});
        counter->GetTransform().SetPosition(at);
        Label("Count", counter, "0");
        // The simple branch starts hidden at both levels, its parent and its panel, so only the
        // full one shows at first.
        engine::GameObject* simple = Rect("Simple", root, {100, 100}, false);
        engine::GameObject* simplePanel = Rect("SimplePremium", simple, {100, 100}, false);
        engine::Text* simpleText = Label("SimpleCount", simplePanel, "");
        engine::GameObject* top = Rect("OnTop", nullptr, {1000, 600});
        auto* canvas = root->AddComponent<Root::ROOT_CurrencyCanvas>();
        // These fields are wired before the step below, because the canvas's start runs in that
        // step.
        canvas->_fullCanvasParent = full;
        canvas->_premiumCurrencyObject = counter;
        canvas->_premiumCurrencyObjectAnimator = AnimatorOn(counter, "currency_counter");
        canvas->_simpleCanvasParent = simple;
        canvas->_simplePremiumPanel = simplePanel;
        canvas->_simplePremiumCountText = simpleText;
        canvas->_onTopCanvas = top;
        ui_->currencyCanvas = canvas;
        Steps(1);  // its start finds the count text
        return canvas;
    }
    // Valid once CurrencyCanvas has returned, since the canvas looks the text up itself in its
    // first step.
    engine::Text* CountText(Root::ROOT_CurrencyCanvas* canvas) { return canvas->_premiumCurrencyCountText.Get(); }
    float Now() const { return static_cast<float>(world_->GetTime().RealTime()); }

    Root::ROOT_UIManager* ui_ = nullptr;
};

}  // namespace rewardtest
