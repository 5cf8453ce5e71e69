#pragma once
#include <string>

#include "TimelineFixture.h"
#include "content/ROOT_AssetsManager.h"
#include "boot/AudioWiring.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_ThemeManager.h"
#include "core/ClipSet.h"
#include "core/ROOT_CameraManager.h"
#include "core/Services.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "story/StoryTextPopup.h"
#include "ui/ROOT_UIManager.h"

namespace storytest {

// A timeline world with what presentation events play on: the UI manager with its curtain,
// the story text popup and the cutscene and credits line templates, the camera manager with
// its gameplay camera, the audio and theme managers, and a level content object holding a
// clip set. The fake mechanic is connected. Frames are kFrame long.
class PresentationFixture : public TimelineFixture {
protected:
    void SetUp() override {
        TimelineFixture::SetUp();
        // The fake mechanic's HOLD rows keep a script going while a test looks at it.
        ConnectMechanic();
        engine::GameObject* managers = world->CreateObject("MainManager");
        ui = managers->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* canvas = world->CreateObject("UICanvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* popupObject = world->CreateObject("StoryTextPopup", canvas, true);
        textPopup = popupObject->AddComponent<Root::StoryTextPopup>();
        textPopup->header.Reset(world->CreateObject("header", popupObject, true)->AddComponent<engine::Text>());
        ui->storyTextPopup.Reset(textPopup);

        engine::GameObject* templates = world->CreateObject("Templates", canvas, true);
        templates->SetActive(false);
        engine::GameObject* cutsceneText = world->CreateObject("CutsceneText", templates, true);
        cutsceneText->AddComponent<engine::Text>();
        cutsceneText->AddComponent<engine::Animator>();
        ui->cutscenesTextPrefab.Reset(cutsceneText);
        engine::GameObject* creditsLine = world->CreateObject("CreditsLine", templates, true);
        creditsLine->AddComponent<engine::Text>();
        ui->creditsLinePrefab.Reset(creditsLine);

        engine::GameObject* eye = world->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->gameplayCamera.Reset(camera);

        audio = world->CreateObject("Audio")->AddComponent<Root::ROOT_AudioManager>();
        themes = world->CreateObject("Themes")->AddComponent<Root::ROOT_ThemeManager>();
        assets = world->CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
        content = world->CreateObject("4_1");
        clips = content->AddComponent<Root::ClipSet>();
        Frames(1);  // everything awake and started
        ui->Init();
        cameras->Init();
        Root::Provide<Root::IAudioHost>(&audioWiring);
        audio->Init();
    }
    void TearDown() override {
        Root::Provide<Root::IAudioHost>(nullptr);
        TimelineFixture::TearDown();
    }

    // A clip set entry on the level content, made from the data folder's sounds.
    void AddClip(const std::string& path) {
        clips->clips.push_back(engine::AudioClip::Load(path));
        clips->Init();
        assets->ContentObject(content);
    }

    Root::ROOT_UIManager* ui = nullptr;
    Root::StoryTextPopup* textPopup = nullptr;
    engine::Camera* camera = nullptr;
    Root::ROOT_CameraManager* cameras = nullptr;
    Root::AudioWiring audioWiring;
    Root::ROOT_AudioManager* audio = nullptr;
    Root::ROOT_ThemeManager* themes = nullptr;
    Root::ROOT_AssetsManager* assets = nullptr;
    engine::GameObject* content = nullptr;
    Root::ClipSet* clips = nullptr;
};

}  // namespace storytest
