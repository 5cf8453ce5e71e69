#pragma once
#include "ui/Shadow.h"

namespace Root {

// An outline around the text on the same object. It is a kind of shadow, so a text's
// "first shadow" may be its outline.
class Outline : public Shadow {
public:
    void Apply() override;
    void OnDisable() override;
};

}  // namespace Root
