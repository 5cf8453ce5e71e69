#pragma once
// What stops the debug keys, as a test sets it: the loading screen and a text field taking typing.
#include "core/ILoadingScreen.h"
#include "core/ITextTyping.h"
#include "engine/core/Component.h"

namespace testsupport {

class FakeLoadingScreen : public engine::Component, public Root::ILoadingScreen {
public:
    bool visible = false;
    bool LoadingScreenVisible() const override { return visible; }
};

class FakeTyping : public engine::Component, public Root::ITextTyping {
public:
    bool typing = false;
    bool TextFieldTakesTyping() const override { return typing; }
};

}  // namespace testsupport
