/*
 * Runs the modules' registration functions in a fixed order, behind a flag shared by all callers.
 */
#include "engine/app/EngineComponents.h"

#include <mutex>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterEngineComponents() {
    static std::once_flag once;
    // A second thread calling meanwhile waits here until the first has finished, so no caller
    // returns to a half-filled registry.
    std::call_once(once, [] {
        // Bases before the types built on them.
        RegisterTransformComponents();
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterAnimationComponents();
        RegisterPhysics2DComponents();
        RegisterAudioComponents();
        RegisterVideoComponents();
    });
}

}  // namespace engine
