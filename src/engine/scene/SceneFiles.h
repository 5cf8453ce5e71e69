#pragma once
// engine/scene: the component registry that stands in for reflection, field codecs, and
// building object trees from scene and template files (loads, copies, templates). Needs
// core and the JSON library.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/io/JsonFile.h"

namespace engine {

class World;
class SceneDocument;

// Returned by scene loads and unloads; `scene` is set once the load has parsed its file.
class SceneOperation : public AsyncOperation {
public:
    std::string sceneName;
    Scene* scene = nullptr;
    bool failed = false;
    std::string error;

private:
    friend class SceneFiles;
    void Complete() { Finish(); }
    void Advance(float p) { SetProgress(p); }
};

// A world's scene and template files: where they are, loads and unloads in request order
// (one stage of the first pending one a frame, in FramePhase::SceneLoad), and the templates
// read so far. Made on first use.
class SceneFiles {
public:
    explicit SceneFiles(World& world);
    SceneFiles(const SceneFiles&) = delete;
    SceneFiles& operator=(const SceneFiles&) = delete;

    static SceneFiles& Of(World& world);

    // Scene files: <scene folder>/<name>.json unless a resolver maps the name.
    void SetSceneFolder(std::filesystem::path folder) { sceneFolder_ = std::move(folder); }
    void SetTemplateFolder(std::filesystem::path folder) { templateFolder_ = std::move(folder); }
    const std::filesystem::path& SceneFolder() const { return sceneFolder_; }
    const std::filesystem::path& TemplateFolder() const { return templateFolder_; }
    using SceneResolver = std::function<std::optional<std::filesystem::path>(std::string_view name)>;
    void SetSceneResolver(SceneResolver resolver) { sceneResolver_ = std::move(resolver); }
    std::optional<std::filesystem::path> ResolveScene(std::string_view name) const;

    // Loads on the following frames; poll or co_await the operation.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (tests, tools); null after a report when the file cannot be read.
    Scene* LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    Scene* LoadSceneFromJson(std::string name, const nlohmann::json& doc, std::string fileLabel, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);

    // The named template: from the newest open bundle holding a template of that name, else
    // its file (<template folder>/NAME.json), read once; null after a report. A file's value
    // stays in place while the world lives, a bundle's while its bundle keeps it (see
    // AssetBundle::TemplateNode): instances are built from it directly.
    const nlohmann::json* TemplateJson(std::string_view name);

    // Scenes named by a scene of an open bundle (its name, or the asset path that
    // AssetBundle::GetAllScenePaths gives) load from that bundle before any file.
    // Bundle mode: scene and template names that no open bundle holds are refused unless
    // allowed here (the app's own scene), so a missing bundle asset never falls back to a
    // loose file silently.
    void RefuseLooseFiles(std::vector<std::string> allowedNames);
    void AllowLooseFiles();
    bool LooseFilesRefused() const { return refuseLoose_; }

private:
    struct PendingLoad {
        std::shared_ptr<SceneOperation> op;
        LoadSceneMode mode;
        int stage = 0;
        std::shared_ptr<SceneDocument> doc;  // parsed at the first stage, built at the second
        std::string file;
        bool unload = false;
        Scene* target = nullptr;
    };

    void StepLoads();
    Scene* LoadSceneFromDocument(std::string name, const SceneDocument& doc, std::string fileLabel, LoadSceneMode mode);

    // A scene file's document, or a bundle scene's; null after filling label and problem.
    std::shared_ptr<SceneDocument> ReadScene(const std::string& name, std::string& label, JsonProblem& problem,
                                             std::string& sceneName) const;
    bool LooseAllowed(std::string_view name) const;

    World& world_;
    std::vector<PendingLoad> loads_;
    std::unordered_map<std::string, nlohmann::json> templates_;
    std::filesystem::path sceneFolder_, templateFolder_;
    SceneResolver sceneResolver_;
    bool refuseLoose_ = false;
    std::vector<std::string> allowedLoose_;
};

}  // namespace engine
