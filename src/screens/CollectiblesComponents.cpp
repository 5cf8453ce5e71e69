/*
 * Registers the component types of the collectibles screen, its popups and its managers with the
 * global registry, each under a string name with the members that can be set by key. The names and
 * keys are plain strings, separate from the C++ identifiers, so renaming a member does not change
 * its key. Members not listed here are not exposed by these registrations.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PurchaseManager.h"
#include "screens/Collectible.h"
#include "screens/CollectibleFields.h"
#include "screens/CollectiblesMenu.h"
#include "screens/ROOT_CollectiblesParent.h"
#include "screens/ROOT_CollectiblesSceneManager.h"
#include "screens/ROOT_PurchasePopup.h"
#include "screens/RandomObjectSpawner.h"
#include "screens/ScreenComponents.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"
#include "ui/ROOT_RewardManager.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace Root {

void RegisterCollectiblesComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Collectible is registered first and stands for the whole group: once its name is found, a
    // repeated call returns before registering anything again. A type added below is covered by
    // the same check, so Collectible has to stay in this function.
    if (r.Find("Collectible")) return;
    // Covers the public scene fields only. The private members, such as state_, the children and
    // the tap action, are run-time state and are left out. The elements of additionalObjects have
    // their JSON form in CollectibleFields.
    r.Register<Collectible>("Collectible")
        .Field("collectibleName", &Collectible::collectibleName)
        .Field("collectibleDescription", &Collectible::collectibleDescription)
        .Field("price", &Collectible::price)
        .Field("requiredLevel", &Collectible::requiredLevel)
        .Field("priceLabel", &Collectible::priceLabel)
        .Field("lockIcon", &Collectible::lockIcon)
        .Field("priceLabelBackground", &Collectible::priceLabelBackground)
        .Field("additionalObjects", &Collectible::additionalObjects)
        .Field("onPurchaseBehaviour", &Collectible::onPurchaseBehaviour)
        .Field("purchaseImage", &Collectible::purchaseImage);
    r.Register<RandomObjectSpawner>("RandomObjectSpawner").Field("randomObjects", &RandomObjectSpawner::randomObjects);
    r.Register<ROOT_CollectiblesParent>("ROOT_CollectiblesParent");
    r.Register<ROOT_CollectiblesSceneManager>("ROOT_CollectiblesSceneManager")
        .Field("_storyAchievementsButtons", &ROOT_CollectiblesSceneManager::_storyAchievementsButtons);
    // The menu adds no fields of its own to its base: its link to the collectibles parent is
    // looked up at run time instead of being set in a scene.
    r.Register<CollectiblesMenu>("CollectiblesMenu").Base<ROOT_CoinsLabelMenu>();
    // Base names the parent type, and the fields below are those the popup adds to it. The parent
    // types named in this function are not registered by it.
    r.Register<ROOT_PurchasePopup>("ROOT_PurchasePopup")
        .Base<ConfirmationPopup>()
        .Field("costLabel", &ROOT_PurchasePopup::costLabel)
        .Field("image", &ROOT_PurchasePopup::image)
        .Field("imageBackground", &ROOT_PurchasePopup::imageBackground)
        .Field("imageFrame", &ROOT_PurchasePopup::imageFrame)
        .Field("premiumCurrencyIcon", &ROOT_PurchasePopup::premiumCurrencyIcon)
        .Field("coinIcon", &ROOT_PurchasePopup::coinIcon)
        .Field("comingSoonDesc", &ROOT_PurchasePopup::comingSoonDesc);
    // The key must match the stored data letter for letter, including the spelling of
    // "firstCurrencyAmmountText".
    r.Register<ROOT_COMMON_PaymentPopup>("ROOT_COMMON_PaymentPopup")
        .Base<Popup>()
        .Field("titleText", &ROOT_COMMON_PaymentPopup::titleText)
        .Field("descriptionText", &ROOT_COMMON_PaymentPopup::descriptionText)
        .Field("confirmButton", &ROOT_COMMON_PaymentPopup::confirmButton)
        .Field("confirmText", &ROOT_COMMON_PaymentPopup::confirmText)
        .Field("confirmImage", &ROOT_COMMON_PaymentPopup::confirmImage)
        .Field("cancelButton", &ROOT_COMMON_PaymentPopup::cancelButton)
        .Field("cancelText", &ROOT_COMMON_PaymentPopup::cancelText)
        .Field("cancelImage", &ROOT_COMMON_PaymentPopup::cancelImage)
        .Field("infoPanel", &ROOT_COMMON_PaymentPopup::infoPanel)
        .Field("infoPanelText", &ROOT_COMMON_PaymentPopup::infoPanelText)
        .Field("infoPanelImage", &ROOT_COMMON_PaymentPopup::infoPanelImage)
        .Field("exchangePanel", &ROOT_COMMON_PaymentPopup::exchangePanel)
        .Field("firstHeader", &ROOT_COMMON_PaymentPopup::firstHeader)
        .Field("secondHeader", &ROOT_COMMON_PaymentPopup::secondHeader)
        .Field("firstCurrencyImage", &ROOT_COMMON_PaymentPopup::firstCurrencyImage)
        .Field("firstCurrencyAmmountText", &ROOT_COMMON_PaymentPopup::firstCurrencyAmmountText);
    r.Register<ROOT_PurchaseManager>("ROOT_PurchaseManager");
    r.Register<ROOT_RewardManager>("ROOT_RewardManager")
        .Field("timeBetweenSendingRewards", &ROOT_RewardManager::timeBetweenSendingRewards)
        .Field("flyingRewardPrefab", &ROOT_RewardManager::flyingRewardPrefab);
}

}  // namespace Root
