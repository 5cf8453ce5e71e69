/*
 * Keeps a single component across scene loads and answers controller disconnects with a short
 * timed routine. The first one to wake takes the shared weak slot and subscribes; a later one
 * destroys its own object instead. Each disconnect goes through CallApplet, which starts the
 * routine unless controllerAppletRunning shows that one is under way.
 */
#include "ui/PlayerControllerApplet.h"

#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"

namespace Root {

namespace {
struct KeptApplet {
    engine::Weak<PlayerControllerApplet> applet;
};
}  // namespace

engine::Weak<PlayerControllerApplet>& PlayerControllerApplet::Kept() { return Service<KeptApplet>().applet; }

PlayerControllerApplet* PlayerControllerApplet::Instance() {
    return engine::World::CurrentOrNull() ? Kept().Get() : nullptr;
}

void PlayerControllerApplet::Awake() {
    if (PlayerControllerApplet* existing = Kept().Get(); existing && existing != this) {
        GetWorld().Destroy(gameObject());
        return;
    }
    Kept().Reset(this);
    engine::InputMap::Of(GetWorld()).ControllerDisconnected().Add(this, [this](int id) { OnDetach(id); });
    GetWorld().DontDestroyOnLoad(gameObject());
}

void PlayerControllerApplet::OnDestroy() {
    // A duplicate turned away in Awake must not empty the slot that the kept one holds.
    if (Kept().Get() == this) Kept().Reset();
}

void PlayerControllerApplet::OnDetach(int /*controllerId*/) {
    CallApplet(minNumberOfPlayers, maxNumberOfPlayers, nullptr, nullptr);
}

void PlayerControllerApplet::CallApplet(int minPlayers, int maxPlayers, std::function<void()> /*onSuccess*/,
                                        std::function<void()> /*onFailure*/) {
    // The count is reset even when the call is then dropped.
    _currentPlayersCount = 0;
    if (controllerAppletRunning) return;
    StartRoutine(ShowControllerAppletSoon(minPlayers, maxPlayers));
}

engine::Routine PlayerControllerApplet::ShowControllerAppletSoon(int /*minPlayers*/, int /*maxPlayers*/) {
    // The game is played by one player whatever the caller asks.
    const int minimum = 0;
    const int maximum = 1;
    // Set before the first wait, so that CallApplet turns away calls during both waits.
    controllerAppletRunning = true;
    co_await engine::WaitRealSeconds{0.1f};
    // Whatever was asked, the fields end as 0 and 1, and the next disconnect passes those on.
    minNumberOfPlayers = minimum;
    maxNumberOfPlayers = maximum;
    co_await engine::WaitRealSeconds{0.1f};
    controllerAppletRunning = false;
}

}  // namespace Root
