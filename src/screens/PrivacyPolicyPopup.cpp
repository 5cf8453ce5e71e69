/*
 * Runs a consent popup: Open recreates the link buttons, and accepting records the consent, starts
 * the publishing services, raises the hub's event and closes. Start has to bind the accept button
 * before a click can reach OnAcceptButtonClicked. The main menu refresh waits for
 * OnAnimationFinish, which reads the stored consent instead of a flag of its own.
 */
#include "screens/PrivacyPolicyPopup.h"

#include "core/CONSTANTS.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/ROOT_MainMenu.h"
#include "ui/ROOT_UIManager.h"
#include "ui/Translator.h"

namespace Root {

void PrivacyPolicyPopup::Start() {
    InitCloseButtons();
    engine::Button* accept = acceptButton.Get();
    if (!accept) {
        ROOT_DebugManager::LogError("Accept button for Privacy Policy Popup is not set");
        return;
    }
    if (acceptBound_) return;
    acceptBound_ = true;
    accept->onClick.Add(this, [this] { OnAcceptButtonClicked(); });
}

void PrivacyPolicyPopup::Open(const std::vector<LinkButtonParams>& buttonParams) {
    for (const engine::Weak<engine::GameObject>& spawned : spawnedLinkButtons)
        if (engine::GameObject* object = spawned.Get()) {
            // Gone from view at once; the world removes it at the end of the frame.
            object->SetActive(false);
            GetWorld().Destroy(object);
        }
    spawnedLinkButtons.clear();
    engine::GameObject* prefab = linkButtonTemplate.Get();
    if (!prefab && !buttonParams.empty()) ROOT_DebugManager::LogError("Privacy Policy Popup has no link button template");
    for (size_t i = 0; prefab && i < buttonParams.size(); ++i) {
        const LinkButtonParams& entry = buttonParams[i];
        engine::Transform* parent = linkButtonsParent.Get();
        // Without an assigned parent the copies join the template's own parent and so land beside
        // it.
        engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *prefab, parent ? parent->gameObject() : prefab->Parent());
        if (!copy) continue;
        copy->SetName("PrivacyLinkButton_" + std::to_string(i));
        copy->SetActive(true);
        // Recorded before the label and button are looked up, so a copy that lacks either is still
        // removed by the next Open.
        spawnedLinkButtons.emplace_back(copy);
        if (engine::Text* label = copy->GetComponentInChildren<engine::Text>(true)) {
            label->text = entry.Text();
            // A label with a translator takes the entry's text as its key.
            if (auto* translator = label->GetComponent<Translator>()) translator->Refresh();
        }
        if (engine::Button* button = copy->GetComponentInChildren<engine::Button>(true)) {
            // The handler keeps its own copy of the link, because entry refers to the caller's
            // list, which may be gone when the click comes.
            const std::string link = entry.Link();
            button->onClick.Add(this, [this, link] {
                if (!engine::AddressOpener::Of(GetWorld()).Open(link))
                    ROOT_DebugManager::LogWarning("Privacy Policy Popup: link refused");
            });
        }
    }
    Popup::Open();
}

void PrivacyPolicyPopup::OnAcceptButtonClicked() {
    // A second click before the popup is gone only closes.
    if (!CONSTANTS::PRIVACY_POLICY_ACCEPTED()) {
        // Stored before the services and the hub are called, so code they run that reads the
        // consent already finds it set.
        CONSTANTS::PRIVACY_POLICY_ACCEPTED(true);
        ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
        if (IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr) publishing->Init();
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAllPoliciesAccepted();
    }
    Close();
}

void PrivacyPolicyPopup::OnAnimationFinish() {
    Popup::OnAnimationFinish();
    // An animation that ends while consent is still missing must not refresh the menu.
    if (!CONSTANTS::PRIVACY_POLICY_ACCEPTED()) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (auto* menu = ui ? dynamic_cast<ROOT_MainMenu*>(ui->mainMenu.Get()) : nullptr) menu->StartRefreshWithFade();
}

}  // namespace Root
