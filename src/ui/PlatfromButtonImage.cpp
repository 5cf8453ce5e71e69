/*
 * Keeps a button's sprite and its object's active state in step with the configured picture
 * getter, first at Init and then on each ControlsUpdated event.
 */
#include "ui/PlatfromButtonImage.h"

#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/PlatformImageGetter.h"

namespace Root {

void PlatfromButtonImage::Init() {
    _image.Reset(GetComponent<engine::Image>());
    DisplayImage();
    // A repeated Init must not add a second handler. The flag is set only once a hub was found, so
    // a later Init can still subscribe.
    if (subscribed_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        // Owned by this component: the hub drops it when the component is destroyed.
        hub->ControlsUpdated.Add(this, [this] { DisplayImage(); });
        subscribed_ = true;
    }
}

void PlatfromButtonImage::DisplayImage() {
    const ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const PlatformImageGetter* getter = config ? config->platformImageGetter.Get() : nullptr;
    const engine::Sprite sprite = getter ? getter->GetSprite(button) : engine::Sprite{};
    if (engine::Image* image = _image.Get()) image->sprite = sprite;
    // Without a config or a getter the sprite is empty too, which hides the object.
    GetGameObject().SetActive(!sprite.Empty());
}

}  // namespace Root
