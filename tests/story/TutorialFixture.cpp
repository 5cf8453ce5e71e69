/*
 * Sets up the world that the tutorial tests share: a profile with known levels, the UI managers, a
 * button blocker and a tutorial manager. Tests then call Load() to hand rows to the manager, raise
 * hub events or press the blocker, and read the outcome through Find() and Seen().
 */
#include "TutorialFixture.h"

#include <algorithm>

#include "core/ROOT_TimeManager.h"
#include "engine/core/GameObject.h"
#include "ui/InputManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace storytest {

void TutorialFixture::SetUp() {
    TimelineFixture::SetUp();
    Root::ROOT_DebugManager::errorLog().clear();
    log = std::make_unique<engine::LogCapture>();
    UseKitchenLevels(3);
    profile = StartProfile();
    engine::GameObject* managers = world->CreateObject("Managers");
    input = managers->AddComponent<Root::InputManager>();
    clock = managers->AddComponent<Root::ROOT_TimeManager>();
    ui = managers->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* canvas = world->CreateObject("UICanvas", nullptr, true);
    engine::GameObject* blockerObject = world->CreateObject("ButtonBlocker", canvas, true);
    // The button is created under the blocker object before the blocker component is added and
    // initialised.
    world->CreateObject("Blocker", blockerObject, true)->AddComponent<engine::Button>();
    blocker = blockerObject->AddComponent<Root::ROOT_ButtonBlocker>();
    blocker->Init();
    ui->buttonBlocker.Reset(blocker);
    engine::GameObject* tutorials = world->CreateObject("TutorialManager");
    manager = tutorials->AddComponent<Root::ROOT_TutorialManager>();
    dummy = world->CreateObject("Dummy", tutorials);
    manager->dummyObject.Reset(dummy);
    manager->SpotLight.Reset(world->CreateObject("SpotLight", tutorials));
    manager->SearchLight.Reset(world->CreateObject("SearchLight", tutorials, true));
    // Init() comes last, once the dummy object and both lights are assigned.
    manager->Init();
}

void TutorialFixture::TearDown() {
    log.reset();
    Root::ROOT_DebugManager::errorLog().clear();
    TimelineFixture::TearDown();
}

void TutorialFixture::Load(const std::vector<Cells>& rows) {
    std::vector<Cells> all{Header()};
    all.insert(all.end(), rows.begin(), rows.end());
    // The manager gets the sheet by reference, so the fixture keeps each one. Holding them by
    // pointer means a second Load() can grow the vector without moving earlier sheets.
    sheets_.push_back(std::make_unique<Root::TutorialsSheet>(ExportText(all), "Tutorials"));
    manager->InitTutorials(*sheets_.back(), nullptr);
}

Root::ROOT_Tutorial* TutorialFixture::Find(const std::string& id) const {
    // The manager keeps ownership; callers get a plain pointer, or nullptr for an unknown id.
    for (auto& t : manager->tutorials)
        if (t->ID() == id) return t.get();
    return nullptr;
}

bool TutorialFixture::Seen(const std::string& id) const {
    const auto& seen = profile->GetSeenUITutorials();
    return std::ranges::find(seen, id) != seen.end();
}

void TutorialFixture::ClickBlocker() { blocker->Button()->Press(); }

engine::Button* TutorialFixture::AddButton(const std::string& name, engine::GameObject* parent) {
    return world->CreateObject(name, parent, true)->AddComponent<engine::Button>();
}

}  // namespace storytest
