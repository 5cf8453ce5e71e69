#include "ui/MenuBackground.h"

#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void MenuBackground::Start() {
    // Opened on its own (in a tool or a test scene): the game starts from its base scene.
    if (!IAppRoot::Current()) {
        FUNCTIONS::OpenBaseScene();
        return;
    }
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->AddBackground(this);
    GetGameObject().SetActive(false);
}

void MenuBackground::OnDestroy() {
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->RemoveBackground(this);
}

void MenuBackground::Init(bool) {
    ROOT_UIManager* ui = ROOT_UIManager::Current();
    Menu* mainMenu = ui ? ui->mainMenu.Get() : nullptr;
    engine::Animator* animator = transitionAnimator.Get();
    if (mainMenu && mainMenu->GetGameObject().ActiveInHierarchy() && animator) animator->SetTrigger("set_scale");
}

}  // namespace Root
