#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace content_test {

struct Host : engine::Component {};

// A world with one component that runs routines; frames are stepped until a routine ends.
class RoutineHost {
public:
    RoutineHost() : host_(world_.CreateObject("Host")->AddComponent<Host>()) {}
    engine::World& World() { return world_; }

    // Frames stepped until the routine ended, or -1 when it did not end within maxFrames.
    // afterStep, when given, is told the number of frames stepped so far after each frame.
    int RunToEnd(engine::Routine routine, int maxFrames = 2000, const std::function<void(int)>& afterStep = {}) {
        engine::RoutineHandle handle = host_->StartRoutine(std::move(routine));
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!handle.IsRunning()) return frame;
            // File reads finish on worker threads; give them a moment between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world_.Step(1.0f / 60.0f);
            if (afterStep) afterStep(frame + 1);
        }
        return handle.IsRunning() ? -1 : maxFrames;
    }

private:
    engine::World world_;
    Host* host_;
};

}  // namespace content_test
