#pragma once
// A fresh save asks two questions on the main menu: the privacy policy, then the first
// profile's name. Tests about other things answer them as a player does: they tap the accept
// button once it can take a tap, then name the profile.
#include <optional>
#include <string>

#include "core/Reach.h"
#include "engine/app/InputScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "screens/NewProfilePopup.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace testsupport {

inline constexpr float kFrame = 1.0f / 60.0f;

// Taps the privacy popup's accept button as soon as the popup is up and the button takes a
// tap; false when the popup did not ask within the frames or its button never took the tap.
inline bool AcceptPrivacyPolicy(engine::World& world, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        Root::Popup* privacy = ui ? ui->privacyPolicyPopup.Get() : nullptr;
        if (privacy && privacy->IsOpen() && !privacy->IsClosing())
            if (std::optional<engine::Vec2> at = engine::InputScriptPlayer::FindClickPoint(world, "PrivacyAcceptButton")) {
                engine::Input::Of(world).Script().Click(*at);
                for (int frame = 0; frame < 2; ++frame) world.Step(kFrame);
                return privacy->IsClosing() || !privacy->IsOpen();
            }
        world.Step(kFrame);
    }
    return false;
}

// Names the fresh profile once its popup is up and its OK button takes a tap (the menu's fade
// is over), as a player types a name and accepts it; false when it never did within the frames.
inline bool NameFreshProfile(engine::World& world, const std::string& name = "Mia", int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        auto* popup = ui ? dynamic_cast<Root::NewProfilePopup*>(ui->newProfilePopup.Get()) : nullptr;
        if (popup && popup->IsOpen() && !popup->IsClosing() &&
            engine::InputScriptPlayer::FindClickPoint(world, "NewProfileOkButton")) {
            popup->OnNameChanged(name);
            popup->RequestAccept();
            return true;
        }
        world.Step(kFrame);
    }
    return false;
}

// Both answers, in the order the main menu asks them.
inline bool AnswerFreshStart(engine::World& world, const std::string& name = "Mia") {
    return AcceptPrivacyPolicy(world) && NameFreshProfile(world, name);
}

}  // namespace testsupport
