#include "ui/PlayerControllerApplet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"

namespace Root {

void PlayerControllerApplet::Awake() {
    if (PlayerControllerApplet* existing = _instance.Get(); existing && existing != this) {
        GetWorld().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    engine::InputMap::Of(GetWorld()).ControllerDisconnected().Add(this, [this](int id) { OnDetach(id); });
    GetWorld().DontDestroyOnLoad(gameObject());
}

void PlayerControllerApplet::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void PlayerControllerApplet::OnDetach(int /*controllerId*/) {
    CallApplet(minNumberOfPlayers, maxNumberOfPlayers, nullptr, nullptr);
}

void PlayerControllerApplet::CallApplet(int minPlayers, int maxPlayers, std::function<void()> /*onSuccess*/,
                                        std::function<void()> /*onFailure*/) {
    _currentPlayersCount = 0;
    if (controllerAppletRunning) return;
    StartRoutine(ShowControllerAppletSoon(minPlayers, maxPlayers));
}

engine::Routine PlayerControllerApplet::ShowControllerAppletSoon(int /*minPlayers*/, int /*maxPlayers*/) {
    // The game is played by one player whatever the caller asks.
    const int minimum = 0;
    const int maximum = 1;
    controllerAppletRunning = true;
    co_await engine::WaitRealSeconds{0.1f};
    minNumberOfPlayers = minimum;
    maxNumberOfPlayers = maximum;
    co_await engine::WaitRealSeconds{0.1f};
    controllerAppletRunning = false;
}

}  // namespace Root
