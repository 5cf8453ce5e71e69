/*
 * Closes a duel once the winner is known. A win by a duellist who is not AI is announced on the
 * event bus; any other outcome opens a popup that replays the content or loads the map.
 */
#include "mechanics/match3/M3_levelFinishManager.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "ui/ROOT_LangManager.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_EventManager.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_UIManager.h"

namespace Match3 {

// A null winner also leads to the popup. The continuation is ignored, so no further turn starts
// from here.
void M3_levelFinishManager::TriggerEndGame(M3_Character* characterWon, std::function<void()> /*startNextPlayerTurnAction*/) {
    if (characterWon && characterWon->Type() != M3_CharacterType::AI) {
        if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnMatch3LevelFinish(true);
        return;
    }
    ShowRetryPopup();
}

void M3_levelFinishManager::ShowRetryPopup() {
    if (!onRetry_) {
        // Captures nothing and looks the app up when pressed, so the stored callback cannot hold a
        // stale pointer.
        onRetry_ = [] {
            if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>()) app->ReplayContent();
        };
        onMap_ = [] {
            if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>()) app->LoadMap();
        };
    }
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    if (!ui) return;
    // The popup is created on first need and kept in the UI manager's shared slot, so an existing
    // one is reused.
    if (!ui->confirmationPopup.Get()) ui->confirmationPopup.Reset(Root::ConfirmationPopup::Create());
    Root::ConfirmationPopup* popup = ui->confirmationPopup.Get();
    if (!popup) return;
    popup->Open(onRetry_, onMap_, Root::ROOT_LangManager::Translate("ui_level_failed"),
                Root::ROOT_LangManager::Translate("ui_try_again"), Root::ROOT_LangManager::Translate("ui_yes"),
                Root::ROOT_LangManager::Translate("ui_no"), engine::Sprite{}, engine::Sprite{},
                Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel, true, false);
}

}  // namespace Match3
