#include "debug/LaunchAutoplay.h"

#include <algorithm>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "core/StringExtension.h"
#include "core/Switches.h"
#include "debug/AutoplayLevelsText.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/NewProfilePopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The first menu is up with nothing over it: where a developer would start the autoplay.
bool ReadyForAutoplay() {
    const IAppRoot* app = Reach<IAppRoot>();
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return app && app->AreMainSheetsLoaded() && !app->LoadingScene() && ui && ui->IsMapOrMainMenu(ui->CurrentMenu()) &&
           ui->OpenedPopups().empty();
}

// Listed and fully open: a popup still opening or already closing is not asked yet.
bool Asking(const Popup* popup) {
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui || !popup || !popup->IsOpen() || popup->IsClosing()) return false;
    const std::vector<Popup*> listed = ui->OpenedPopups();
    return std::find(listed.begin(), listed.end(), popup) != listed.end();
}

engine::Routine AutoplayLevelsWhenReady(std::string levels) {
    co_await engine::WaitUntil([] {
        if (!Service<FirstRunAnswers>().leftToScript) LaunchAutoplay::AnswerFirstRunPopups();
        return ReadyForAutoplay();
    });
    if (AutoplayLevelsText::Start(levels)) co_return;
    // Nothing to play: the switch made for it goes off again.
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>(); debug && debug->autoplay) debug->ToggleAutoplay();
}

}  // namespace

bool LaunchAutoplay::AnswerFirstRunPopups() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return false;
    if (auto* policy = dynamic_cast<PrivacyPolicyPopup*>(ui->privacyPolicyPopup.Get()); Asking(policy)) {
        ROOT_DebugManager::Log("Autoplay: accepting the privacy policy");
        policy->OnAcceptButtonClicked();
        return true;
    }
    auto* naming = dynamic_cast<NewProfilePopup*>(ui->newProfilePopup.Get());
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Only the first profile's question: a naming the player started stays theirs.
    if (Asking(naming) && profile && profile->CurrentName() == CONSTANTS::DEFAULT_PLAYER_NAME) {
        ROOT_DebugManager::Log("Autoplay: naming the first profile " + naming->DefaultName());
        if (engine::InputField* field = naming->nameInput.Get()) field->SetText("");
        naming->RequestAccept();
        return true;
    }
    return false;
}

void LaunchAutoplay::Start(ROOT_DebugManager& tools, const std::string& levels) {
    // The levels text belongs to the debug tools, which report in debug mode.
    if (!Reach<Switches>().DebugMode()) {
        Reach<Switches>().DebugMode(true);
        ROOT_DebugManager::LogByUser("Debug mode turned on for this run to autoplay levels " + levels);
    }
    std::string error;
    if (!AutoplayLevelsText::Parse(levels, error)) {
        ROOT_DebugManager::Log(AutoplayLevelsText::ErrorLine(error));
        return;
    }
    IAppRoot* app = Reach<IAppRoot>();
    if (!app) return;
    tools.SwitchAutoplayOn();
    app->RoutineHost().StartRoutine(AutoplayLevelsWhenReady(levels));
}

}  // namespace Root
