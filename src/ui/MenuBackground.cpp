#include "ui/MenuBackground.h"

#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void MenuBackground::Start() {
    // Opened on its own (in a tool or a test scene): the game starts from its base scene.
    if (!Reach<IAppRoot>()) {
        FUNCTIONS::OpenBaseScene();
        return;
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->AddBackground(this);
    GetGameObject().SetActive(false);
}

void MenuBackground::OnDestroy() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RemoveBackground(this);
}

void MenuBackground::Init(bool) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Menu* mainMenu = ui ? ui->mainMenu.Get() : nullptr;
    engine::Animator* animator = transitionAnimator.Get();
    if (mainMenu && mainMenu->GetGameObject().ActiveInHierarchy() && animator) animator->SetTrigger("set_scale");
}

}  // namespace Root
