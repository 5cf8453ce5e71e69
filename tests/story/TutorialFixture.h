#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialsSheet.h"

namespace Root {
class InputManager;
class ROOT_ButtonBlocker;
class ROOT_UIManager;
class ROOT_TimeManager;
}  // namespace Root

namespace storytest {

// The tutorial engine on the fake hub: the manager with its placeholder, spotlight and
// marker, the UI manager's button blocker, the input manager and the clock. Tutorials are
// built from rows written under the Tutorials header.
class TutorialFixture : public TimelineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static Cells Header() {
        return {"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect", "#bubbleSpeakerId", "#conditions"};
    }
    // Builds the manager's tutorials from these rows, as a core sheet.
    void Load(const std::vector<Cells>& rows);
    Root::ROOT_Tutorial* Find(const std::string& id) const;
    bool Seen(const std::string& id) const;
    // A click on the blocker's full-screen button.
    void ClickBlocker();
    engine::Button* AddButton(const std::string& name, engine::GameObject* parent = nullptr);

    Root::ROOT_TutorialManager* manager = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ROOT_ButtonBlocker* blocker = nullptr;
    Root::InputManager* input = nullptr;
    Root::ROOT_TimeManager* clock = nullptr;
    engine::GameObject* dummy = nullptr;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    std::unique_ptr<engine::LogCapture> log;

private:
    std::vector<std::unique_ptr<Root::TutorialsSheet>> sheets_;
};

}  // namespace storytest
