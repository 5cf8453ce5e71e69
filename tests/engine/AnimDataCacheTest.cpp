#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Controllers and skeletons share one cache: read once by name, a failure kept and reported
// once, and read again from the file only after the cache is cleared.
struct Kind {
    const char* label;
    const char* folder;
    const char* file;  // under folder, for the name "hero"
    std::function<bool()> found;
    std::function<const void*()> address;
    std::function<void()> clear;
};

std::vector<Kind> Kinds() {
    return {
        {"controller", "animation", "hero.controller.json", [] { return AnimatorController::Find("hero") != nullptr; },
         [] { return static_cast<const void*>(AnimatorController::Find("hero").get()); },
         [] { AnimatorController::ClearCache(); }},
        {"skeleton", "skeletons", "hero.skeleton.json", [] { return SkeletonData::Find("hero") != nullptr; },
         [] { return static_cast<const void*>(SkeletonData::Find("hero").get()); }, [] { SkeletonData::ClearCache(); }},
    };
}

TEST(AnimDataCache, ReadsOnceKeepsFailuresAndRereadsOnlyAfterAClear) {
    const fs::path sample = fs::path(GAME_TEST_DATA_DIR);
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.label);
        testsupport::TempFolder data;
        World world;
        Paths::Of(world).SetDataFolder(data.Path());
        k.clear();
        fs::create_directories(data.Path() / k.folder);
        const fs::path file = data.Path() / k.folder / k.file;

        LogCapture capture;
        EXPECT_FALSE(k.found());  // no file yet
        const int errors = capture.Count(LogLevel::Error);
        EXPECT_GT(errors, 0);
        // The real sample, under the name "hero".
        const char* sampleName = std::string(k.folder) == "animation" ? "gallery_cycle.controller.json"
                                                                     : "gallery_figure.skeleton.json";
        fs::copy_file(sample / k.folder / sampleName, file);
        EXPECT_FALSE(k.found());                          // the failure is kept...
        EXPECT_EQ(capture.Count(LogLevel::Error), errors);  // ...and not reported again

        k.clear();
        const void* first = k.address();
        ASSERT_NE(first, nullptr);
        std::ofstream(file, std::ios::trunc) << "not json";
        EXPECT_EQ(k.address(), first);  // kept: the changed file is not read again
        k.clear();
        EXPECT_FALSE(k.found());
        k.clear();
    }
}

}  // namespace
