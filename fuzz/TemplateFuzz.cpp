// Template files: one NODE, instanced by name, with references relative to its root.
#include "FuzzSupport.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"

namespace {

// The sample templates sit beside the fuzzed one, so it can instance them (and itself).
std::filesystem::path TemplateFolder(const std::filesystem::path& data) {
    const std::filesystem::path folder = fuzz::Scratch() / "templates";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(data / "templates", folder,
                          std::filesystem::copy_options::overwrite_existing);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    engine::World world;
    static const std::filesystem::path folder = TemplateFolder(engine::Paths::Of(world).DataFolder());
    fuzz::WriteInput(folder / "Fuzzed.json", data, size);

    engine::SceneFiles::Of(world).SetTemplateFolder(folder);
    engine::GameObject* made = engine::SceneLoader::InstantiateTemplate(world, "Fuzzed");
    if (!made) return 0;
    engine::SceneLoader::InstantiateTemplate(world, "Fuzzed", made);
    engine::SceneLoader::Clone(world, *made);
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60.0f);
    return 0;
}
