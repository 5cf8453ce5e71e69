/*
 * Starts a reward's flight on the UI manager's top flying canvas, passing on the positions,
 * picture and callback it was given.
 */
#include "ui/FlyingCanvasRewardFlight.h"

#include "core/Reach.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

bool FlyingCanvasRewardFlight::FlyRewardOnTop(engine::GameObject* flyingTemplate, engine::Vec3 from, engine::Vec3 to,
                                              std::function<void()> callback, const engine::Sprite& image,
                                              bool scaleImage, FlyingFadeType fade) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_FlyingCanvas* canvas = ui ? ui->flyingCanvasOnTop.Get() : nullptr;
    // With no canvas there is no flight, and the callback is not called.
    if (!canvas) return false;
    // No picture keeps the template's own.
    const ROOT_FlyingCanvas::FlyArg arg = image.Empty() ? ROOT_FlyingCanvas::FlyArg{} : ROOT_FlyingCanvas::FlyArg{image};
    // Ownership of the callback moves to the canvas; a null item means that no flight started,
    // which is returned as false.
    return canvas->FlyItem(flyingTemplate, FlyingObjectType::Coin, from, to, arg, std::move(callback), fade, false, true,
                           scaleImage, {0, 0}, -1, ROOT_FlyingObject::FlyingAnimationType::PURCHASE) != nullptr;
}

}  // namespace Root
