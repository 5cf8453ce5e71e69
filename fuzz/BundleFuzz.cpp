// Bundle files: the archive, its manifest, and every asset read, hash-checked and decoded as
// the loaders would, then unloaded with its objects.
#include "FuzzSupport.h"
#include "engine/app/EngineComponents.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/World.h"
#include "engine/render/BundleSprites.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    // Templates and scenes name the engine's components, as the game's do.
    static const bool registered = (engine::RegisterEngineComponents(), true);
    (void)registered;
    const std::filesystem::path file = fuzz::WriteInput(fuzz::Scratch() / "fuzzed.bundle", data, size);
    // A bundle opens in a world's registry.
    engine::World world;
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    if (!bundle) return 0;
    for (const engine::BundleAsset& a : bundle->Assets()) {
        bundle->ReadBytes(a.path);
        switch (a.kind) {
        case engine::AssetKind::Template:
            if (auto t = bundle->LoadTemplate(a.path)) engine::SceneLoader::Instantiate(world, t);
            break;
        case engine::AssetKind::Scene: engine::SceneFiles::Of(world).LoadScene(a.path); break;
        case engine::AssetKind::Font: engine::FontLibrary::Of(world).Measure(engine::FontLibrary::Of(world).Key(a.name, 12), "Ab"); break;
        default: break;
        }
    }
    for (const engine::Sprite& s : engine::LoadAllSprites(*bundle)) engine::ResolveSprite(s);
    world.Step(1.0f / 60.0f);
    bundle->Unload(true);
    engine::AssetBundle::UnloadUnusedAssets();
    return 0;
}
