// Scene files: {"objects": [NODE, ...]}, read through the world as the game loads a scene.
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const std::filesystem::path folder = fuzz::Scratch() / "scenes";
    fuzz::WriteInput(folder / "Fuzzed.json", data, size);

    engine::World world;
    engine::SceneFiles::Of(world).SetSceneFolder(folder);
    // Nodes may instance the sample templates by name.
    engine::SceneFiles::Of(world).SetTemplateFolder(engine::Paths::Of(world).DataFolder() / "templates");
    engine::Scene* scene = engine::SceneFiles::Of(world).LoadScene("Fuzzed", engine::LoadSceneMode::Single);
    if (!scene) return 0;
    // A copy goes through the node form again: whatever was built must write and read back.
    std::vector<engine::GameObject*> roots;
    for (const auto& root : scene->RootObjects()) roots.push_back(root.get());
    for (engine::GameObject* root : roots)
        if (root->IsAlive()) engine::SceneLoader::Clone(world, *root);
    // A few frames wake, start and update what the file put together.
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60.0f);
    return 0;
}
