#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/io/Platform.h"

namespace engine {
namespace {

// The replaced answers were the process's: a test that played a phone left every later world
// on a phone until it put the system's answer back by hand.
TEST(PlatformTest, ReplacedAnswersHoldForTheirOwnWorldAndEndWithIt) {
    const Platform::Kind systemKind = Platform::CurrentKind();
    const std::string systemLanguage = Platform::SystemLanguage();
    auto phone = std::make_unique<World>();
    Platform::OverrideKind(*phone, Platform::Kind::Android);
    Platform::OverrideSystemLanguage(*phone, "de-DE");
    EXPECT_TRUE(Platform::IsPhone());
    EXPECT_EQ(Platform::SystemLanguage(), "de-DE");
    {
        World plain;  // current while it lives
        EXPECT_EQ(Platform::CurrentKind(), systemKind);
        EXPECT_EQ(Platform::SystemLanguage(), systemLanguage);
        Platform::OverrideSystemLanguage(plain, "ja");
        EXPECT_EQ(Platform::SystemLanguage(), "ja");
    }
    EXPECT_EQ(Platform::CurrentKind(), Platform::Kind::Android);
    EXPECT_EQ(Platform::SystemLanguage(), "de-DE");
    Platform::OverrideKind(*phone, std::nullopt);
    EXPECT_EQ(Platform::CurrentKind(), systemKind);
    phone.reset();
    EXPECT_EQ(Platform::SystemLanguage(), systemLanguage);
}

}  // namespace
}  // namespace engine
