#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"

namespace {

// Every test binary starts with the engine's component types registered, as the game does
// at start-up, so scene files and templates name them.
class EngineComponentsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { engine::RegisterEngineComponents(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EngineComponentsEnvironment);

}  // namespace
