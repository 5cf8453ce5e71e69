/*
 * Holds one order icon with its check mark and cross-fades the two when the item is ticked. Init
 * has to store both images before Check, or the routine ends at once and nothing fades.
 */
#include "story/BubbleItem.h"

#include <algorithm>
#include <chrono>

#include "core/ROOT_DebugManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Root {

void BubbleItem::Init(const engine::Sprite& sprite, engine::RectTransform* rect, engine::Image* icon, engine::Image* check,
                      engine::Animator* animator) {
    itemSprite_ = sprite;
    itemRect_.Reset(rect);
    _itemRawImage.Reset(icon);
    _checkMarkerRawImage.Reset(check);
    _animator.Reset(animator);
}

void BubbleItem::Check() { StartRoutine(SwitchIconsAlphas(_itemRawImage.Get(), _checkMarkerRawImage.Get(), 0.1f)); }

engine::Routine BubbleItem::SwitchIconsAlphas(engine::Graphic* firstIcon, engine::Graphic* secondIcon, float overtime) {
    // Weak references, because either graphic can be destroyed while the routine waits for the
    // next frame; each use follows a fresh test.
    engine::Weak<engine::Graphic> first(firstIcon), second(secondIcon);
    if (!first || !second) co_return;
    const engine::Time& time = GetWorld().GetTime();
    const double start = time.RealTime();
    const float a1 = first->color.a, a2 = second->color.a;
    const auto wallStart = std::chrono::steady_clock::now();
    while (time.RealTime() - start < overtime) {
        const float t = overtime > 0 ? std::min(1.0f, static_cast<float>(time.RealTime() - start) / overtime) : 1.0f;
        if (!first || !second) co_return;
        // With a1 = 1 and a2 = 0, a quarter of the way gives 0.75 and 0.25.
        first->color.a = a1 + (a2 - a1) * t;
        second->color.a = a2 + (a1 - a2) * t;
        co_await engine::NextFrame{};
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart);
    ROOT_DebugManager::Log("LENGHT: " + std::to_string(ms.count()));
    if (!first || !second) co_return;
    // The loop ends without drawing t = 1, so the exact end values are set here. An overtime of 0
    // skips the loop and swaps at once.
    first->color.a = a2;
    second->color.a = a1;
}

}  // namespace Root
