#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/InputView.h"

namespace Root {

// Base of every full-screen screen. Only one is shown at a time: the UI manager disables
// all menus before it enables one.
class Menu : public InputView {
public:
    Menu();

    // Scene field: Init sets the camera to the menu view.
    bool _isInitCamera = true;

    // Runs each time the menu is shown, once IsReadyToInit holds.
    void Init() override;
    virtual void InitCamera();
    virtual void Enable(bool isInitCamera);
    // Activates the object and initialises the menu, then makes it the current input view:
    // in the same frame when it is ready, else once per frame until it is.
    virtual void Enable();
    // Subclasses hold initialisation back until their data is ready.
    virtual bool IsReadyToInit() const { return true; }
    virtual engine::Routine InitRoutine();
    // Deactivates the object, then runs onFinish when given.
    virtual void Disable(std::function<void()> onFinish = nullptr);

    bool Shown() const;
    // Init has run since the last Enable.
    bool InitDone() const { return initDone_; }

private:
    engine::RoutineHandle initRoutine_;
    bool initDone_ = false;
};

}  // namespace Root
