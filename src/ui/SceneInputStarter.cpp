/*
 * Brings up controller input when the scene starts and no app root can be reached. The order
 * matters: configuration, manager, view, and only then is the view handed to the manager. With
 * logging on, the subscriptions are kept in two lists until OnDestroy removes them.
 */
#include "ui/SceneInputStarter.h"

#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/SelectableObject.h"

namespace Root {

void SceneInputStarter::Start() {
    if (Reach<IAppRoot>()) return;
    // A configuration that is already reachable wins over the one assigned in the scene.
    if (ROOT_MainConfig* config = mainConfig.Get(); config && !Reach<ROOT_MainConfig>())
        ROOT_MainConfig::Use(config);
    InputManager* manager = inputManager.Get();
    InputView* current = view.Get();
    if (!manager || !current) {
        ROOT_DebugManager::LogError(GetGameObject().Name() + ": SceneInputStarter needs an input manager and a view");
        return;
    }
    if (!manager->Initialized()) manager->Init();
    current->Init();
    // Subscribing before SetView means that a hover raised while the view becomes current is
    // logged as well.
    if (logNavigation) Watch(*current);
    manager->SetView(current);
}

void SceneInputStarter::Watch(InputView& current) {
    for (const engine::Weak<SelectableObject>& entry : current.SelectableObjects) {
        SelectableObject* selectable = entry.Get();
        if (!selectable) continue;
        // The handlers capture a copy of the name, so logging does not touch the object and keeps
        // the name it had here.
        const std::string name = selectable->GetGameObject().Name();
        hovers_.emplace_back(engine::Weak<engine::Component>(selectable),
                             selectable->onHover.Add([name] { ROOT_DebugManager::Log(name + " selected"); }));
        auto* button = dynamic_cast<engine::Button*>(selectable->Selectable());
        if (!button) continue;
        presses_.emplace_back(engine::Weak<engine::Component>(button),
                              button->onClick.Add([name] { ROOT_DebugManager::Log(name + " pressed"); }));
    }
}

void SceneInputStarter::OnDestroy() {
    // The lists hold plain components, so the cast recovers the type that owns the event. A widget
    // destroyed earlier gives null and is skipped.
    for (auto& [button, subscription] : presses_)
        if (auto* b = dynamic_cast<engine::Button*>(button.Get())) b->onClick.Remove(subscription);
    for (auto& [selectable, subscription] : hovers_)
        if (auto* s = dynamic_cast<SelectableObject*>(selectable.Get())) s->onHover.Remove(subscription);
    presses_.clear();
    hovers_.clear();
}

}  // namespace Root
