/*
 * Builds the world that the debug panel tests run in, on top of the progress fixture. SetUp makes
 * the services and scene objects first, wires them into the tools, and only then initialises the
 * tools, reports the content as loaded and runs one frame. Tests then drive everything through
 * Frames and Press, which step the world at sixty frames a second. The launcher holds pointers to
 * the fixture's log and frame counter, so its notes follow the same count. A derived fixture that
 * has more to wire can hold back the tools' initialisation and do it itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FakeDebugBlockers.h"
#include "core/ILoadingScreen.h"
#include "core/ITextTyping.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "debug/AnimationViewer.h"
#include "debug/DebugToolsFixture.h"
#include "debug/ROOT_CommonDebugPanel.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ProgressFixture.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_DebugPanel.h"

namespace debug_test {

using testsupport::FakeLoadingScreen;
using testsupport::FakeTyping;

// Touches held down from one frame to the next; the count changes only when a test says.
class HeldTouches : public engine::InputSource {
public:
    int count = 0;
    // Turns the plain count into touch events. A touch gets a call with the first flag set in its
    // first frame, calls with neither flag while it stays, and one with the last flag when it
    // goes. Lowering count from 2 to 1 ends touch 1 and leaves touch 0 held. Four ids are served,
    // so a higher count acts like 4.
    void Feed(engine::Input& input) override {
        for (int id = 0; id < 4; ++id) {
            const bool held = id < count;
            if (held || down_[id]) input.OnTouch(id, {100.0f + 50 * id, 100}, held && !down_[id], !held);
            down_[id] = held;
        }
    }

private:
    // Which touches were down in the previous frame; without it a start or an end could not be
    // told from a touch that is simply held or absent.
    bool down_[4] = {};
};

// A world with the debug tools as the base scene holds them: the control panel with its
// autoplay fields, level field and message strip, a level panel behind the "Timeline (T)"
// tab, the scene frame, the debug text screen and the "LOG" popup; five kitchen levels, a
// profile in 1_1, and content loaded in debug mode, so the keys work from the first frame.
class DebugToolsWorld : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(5);
        profile = StartProfile();
        time = Make<Root::ROOT_TimeManager>("time");
        hints = Make<Root::ROOT_HintManager>("hints");
        app = Make<testsupport::FakeAppRoot>("app");
        launcher = Make<debugtest::PhaseLauncher>("launcher");
        launcher->levelID = "1_1";
        launcher->log = &launcherLog;
        // The counter is shared by address, so the launcher sees it advance.
        launcher->frame = &frame;
        loading = Make<FakeLoadingScreen>("loading");
        typing = Make<FakeTyping>("typing");
        touches = std::make_shared<HeldTouches>();
        engine::Input::Of(*world).AddSource(touches);

        tools = Make<Root::ROOT_DebugTools>("debug");
        BuildPanel();
        level = Object("LevelPanel")->AddComponent<Root::ROOT_DebugPanel>();
        panel->timelineDebugPanel.Reset(level);
        tools->rootLevelControl.Reset(level);
        tools->debugControl.Reset(panel);
        // From here to the end of the method this name means the scene object and hides the frame
        // counter, whose address the launcher has already taken.
        engine::GameObject* frame = Object("MinSceneFrame");
        frame->SetActive(false);
        tools->minSceneFrame.Reset(frame);
        engine::GameObject* screen = Object("DebugScreen");
        tools->debugScreen.Reset(screen);
        tools->debugText.Reset(world->CreateObject("debugText", screen, true)->AddComponent<engine::Text>());
        // Stands active in the scene, so it wakes, and hides itself.
        tools->animationViewer.Reset(Make<Root::AnimationViewer>("AnimationViewer"));
        popup = Root::ConfirmationPopup::Create();
        tools->debugPopup.Reset(popup);
        // Comes after the wiring above, so the tools find their panels, text and popup in place.
        if (initTools) tools->Init();
        hub->OnContentLoaded("1_1");
        Frames(1);
    }

    template <class T>
    T* Make(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }
    // The level panel's tests cast the transforms of objects made here to RectTransform and use
    // the result unchecked, so these objects must carry one.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return world->CreateObject(name, parent, true);
    }
    // Parents the field to the control panel, so panel has to be set before this is called;
    // PanelButton needs the same.
    engine::InputField* Field(const std::string& name) {
        engine::GameObject* object = Object(name, &panel->GetGameObject());
        object->AddComponent<engine::Image>();
        auto* field = object->AddComponent<engine::InputField>();
        field->textComponent.Reset(world->CreateObject("text", object, true)->AddComponent<engine::Text>());
        return field;
    }
    engine::Button* PanelButton(const std::string& name) {
        return Object(name, &panel->GetGameObject())->AddComponent<engine::Button>();
    }
    void BuildPanel() {
        engine::GameObject* object = Object("ControlPanel");
        // Off from the start, so PanelShown() is false until something opens the panel.
        object->SetActive(false);
        object->AddComponent<engine::VerticalLayoutGroup>();
        panel = object->AddComponent<Root::ROOT_CommonDebugPanel>();
        engine::GameObject* tab = Object("Tab", object);
        tab->SetActive(false);
        tab->AddComponent<engine::Button>();
        world->CreateObject("button_text", tab, true)->AddComponent<engine::Text>();
        panel->debugUIButton.Reset(tab);
        panel->targetLevelName.Reset(Field("targetLevelName"));
        panel->autoplayLevelsTarget.Reset(Field("autoplayLevelsTarget"));
        panel->autoplayGameSpeed.Reset(Field("autoplayGameSpeed"));
        panel->autoplayRepeatLevels.Reset(Field("autoplayRepeatLevels"));
        panel->autoplayButton.Reset(PanelButton("autoplayButton"));
        panel->openLogButton.Reset(PanelButton("openLogButton"));
        engine::GameObject* strip = Object("OutputPanel", object);
        strip->SetActive(false);
        panel->outputPanel.Reset(strip);
        panel->outputText.Reset(world->CreateObject("outputText", strip, true)->AddComponent<engine::Text>());
    }

    // The counter goes up after each step, so code running inside a step sees the number of steps
    // finished before it. SetUp's own frame is number 0 and a test's first is number 1.
    void Frames(int count) {
        for (int i = 0; i < count; ++i, ++frame) world->Step(1.0f / 60.0f);
    }
    // The key goes down in the next frame and up in the one after.
    void Press(const std::string& key) {
        engine::Input::Of(*world).Script().Key(key);
        Frames(2);
    }
    // Reads the panel's own switch, not whether its parents are active.
    bool PanelShown() const { return panel->GetGameObject().ActiveSelf(); }

    // Read in the middle of SetUp, so a derived fixture has to change it before calling the base
    // SetUp.
    bool initTools = true;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_TimeManager* time = nullptr;
    Root::ROOT_HintManager* hints = nullptr;
    testsupport::FakeAppRoot* app = nullptr;
    debugtest::PhaseLauncher* launcher = nullptr;
    std::vector<std::string> launcherLog;
    int frame = 0;
    FakeLoadingScreen* loading = nullptr;
    FakeTyping* typing = nullptr;
    std::shared_ptr<HeldTouches> touches;
    Root::ROOT_DebugTools* tools = nullptr;
    Root::ROOT_CommonDebugPanel* panel = nullptr;
    Root::ROOT_DebugPanel* level = nullptr;
    Root::ConfirmationPopup* popup = nullptr;
};

}  // namespace debug_test
