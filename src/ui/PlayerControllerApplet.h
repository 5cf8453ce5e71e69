#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {

// Reacts to a game controller being disconnected. The platform's controller dialog is not
// part of this program; what remains is that disconnects within 0.2 s are taken once.
class PlayerControllerApplet : public engine::Component {
public:
    // The current world's; null when none.
    static PlayerControllerApplet* Instance();

    int minNumberOfPlayers = 0;
    int maxNumberOfPlayers = 0;
    bool controllerAppletRunning = false;

    int currentPlayersCount() const { return _currentPlayersCount; }

    void Awake() override;
    void OnDestroy() override;
    // The actions are kept for platforms that show a dialog; none does here.
    void CallApplet(int minPlayers, int maxPlayers, std::function<void()> onSuccess, std::function<void()> onFailure);

private:
    void OnDetach(int controllerId);
    engine::Routine ShowControllerAppletSoon(int minPlayers, int maxPlayers);

    static engine::Weak<PlayerControllerApplet>& Kept();
    int _currentPlayersCount = 0;
};

}  // namespace Root
