/*
 * Finds scene and template files by name and drives scene loads and unloads for one world.
 * Asynchronous requests join loads_, and StepLoads, run by the world in its SceneLoad phase, works
 * on the front one: a load is parsed in one step and built in the next, while an unload takes a
 * single step. Both ways of loading by name share ReadScene, which looks in the open bundles
 * before loose files, and LoadSceneFromDocument, which builds between BeginSceneLoad and
 * FinishSceneLoad. Template files are read on request and kept in templates_, because builds use
 * the stored JSON in place.
 */
#include "engine/scene/SceneFiles.h"

#include <algorithm>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// The system's lambda holds this, so the object must stay at its address; the header deletes
// copying.
SceneFiles::SceneFiles(World& world) : world_(world) {
    // The world removes its systems with itself.
    world_.AddSystem(FramePhase::SceneLoad, [this] { StepLoads(); });
}

SceneFiles& SceneFiles::Of(World& world) { return world.Module<SceneFiles>(); }

// The resolver is asked first, even for an empty name, and its path is taken without an existence
// check here. In the folder lookup that follows, a file system error counts as not found.
std::optional<std::filesystem::path> SceneFiles::ResolveScene(std::string_view name) const {
    if (sceneResolver_)
        if (auto p = sceneResolver_(name)) return p;
    if (name.empty()) return std::nullopt;
    auto file = Paths::JoinInside(sceneFolder_, std::string(name) + ".json");
    if (!file) {
        Log::Error("Scene name '" + std::string(name) + "' leaves the scene folder");
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::exists(*file, ec)) return file;
    return std::nullopt;
}

std::shared_ptr<SceneOperation> SceneFiles::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = scene;
    op->sceneName = scene ? scene->name_ : "";
    if (!scene) {
        op->failed = true;
        op->error = "no scene";
        op->Complete();
        return op;
    }
    // Marked at once, though the unload itself waits for its turn in the queue.
    scene->unloading_ = true;
    loads_.push_back({op, LoadSceneMode::Additive, 0, {}, {}, true, scene});
    return op;
}

std::shared_ptr<SceneOperation> SceneFiles::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = std::move(name);
    loads_.push_back({op, mode});
    return op;
}

void SceneFiles::StepLoads() {
    // One stage of the first pending operation a frame keeps loads in request order.
    if (loads_.empty()) return;
    PendingLoad& l = loads_.front();
    if (l.unload) {
        world_.UnloadScene(l.target);
        l.op->Complete();
        loads_.erase(loads_.begin());
        return;
    }
    // Two loads queued together need four steps: parse, build, parse, build. A load that fails to
    // parse leaves the queue in its first step.
    if (l.stage == 0) {
        // sceneName is a separate copy because ReadScene may replace it with the bundle asset's
        // name. The operation keeps the requested name until the read succeeds, so the error
        // quotes what was asked for.
        std::string label, sceneName = l.op->sceneName;
        JsonProblem problem{{}, "not found"};
        std::shared_ptr<SceneDocument> doc = ReadScene(l.op->sceneName, label, problem, sceneName);
        if (!doc) {
            l.op->failed = true;
            l.op->error = "Scene '" + l.op->sceneName + "' " + problem.what;
            Log::Error(l.op->error + (label.empty() ? "" : " (" + label + ")"));
            l.op->Complete();
            loads_.erase(loads_.begin());
            return;
        }
        l.doc = std::move(doc);
        l.file = std::move(label);
        l.op->sceneName = std::move(sceneName);
        l.stage = 1;
        l.op->Advance(0.5f);
        return;
    }
    // What the build needs is taken out and the entry erased first, because code run by the build
    // may queue more loads, and growing loads_ would invalidate l.
    auto op = l.op;
    auto mode = l.mode;
    std::shared_ptr<SceneDocument> doc = std::move(l.doc);
    std::string file = std::move(l.file);
    loads_.erase(loads_.begin());
    op->scene = LoadSceneFromDocument(op->sceneName, *doc, file, mode);
    op->Complete();
}

Scene* SceneFiles::LoadScene(std::string name, LoadSceneMode mode) {
    std::string label, sceneName = name;
    JsonProblem problem{{}, "not found"};
    auto doc = ReadScene(name, label, problem, sceneName);
    if (!doc) {
        // An empty label means that no file or bundle asset was chosen, so the name is what there
        // is to report.
        if (label.empty()) Log::Error("Scene '" + name + "' " + problem.what);
        else Log::Error(problem.source + ": scene file " + problem.what);
        return nullptr;
    }
    return LoadSceneFromDocument(std::move(sceneName), *doc, label, mode);
}

std::shared_ptr<SceneDocument> SceneFiles::ReadScene(const std::string& name, std::string& label, JsonProblem& problem,
                                                     std::string& sceneName) const {
    label.clear();
    const OpenBundles& bundles = OpenBundles::Of(world_);
    if (bundles.Any())
        if (OpenBundles::Hit hit = bundles.FindAsset(name, AssetKind::Scene)) {
            // A scene asked for by its asset path is still named by its file name.
            sceneName = hit.asset->name;
            label = hit.bundle->AssetKey(hit.asset->path);
            // A bundle scene that cannot be read ends the search; no loose file takes its place.
            auto bytes = hit.bundle->ReadBytes(hit.asset->path, &problem.what);
            if (!bytes) {
                problem.source = label;
                return nullptr;
            }
            return SceneDocument::Parse(*bytes, label, problem);
        }
    if (!LooseAllowed(name)) {
        problem.what = "is in no open bundle, and loose scene files are refused";
        return nullptr;
    }
    auto file = ResolveScene(name);
    if (!file) {
        problem.what = "not found";
        return nullptr;
    }
    label = file->string();
    return SceneDocument::Read(*file, problem);
}

// Replaces the allowed names rather than adding to them. One list serves scenes and templates
// alike.
void SceneFiles::RefuseLooseFiles(std::vector<std::string> allowedNames) {
    refuseLoose_ = true;
    allowedLoose_ = std::move(allowedNames);
}

void SceneFiles::AllowLooseFiles() {
    refuseLoose_ = false;
    allowedLoose_.clear();
}

bool SceneFiles::LooseAllowed(std::string_view name) const {
    return !refuseLoose_ || std::find(allowedLoose_.begin(), allowedLoose_.end(), name) != allowedLoose_.end();
}

Scene* SceneFiles::LoadSceneFromDocument(std::string name, const SceneDocument& doc, std::string fileLabel, LoadSceneMode mode) {
    Scene& scene = world_.BeginSceneLoad(std::move(name), fileLabel, mode);
    // Build errors are reported but do not undo the load: a document without an "objects" list
    // still gives a finished scene, with nothing built into it.
    SceneLoader::BuildDocument(world_, scene, doc, fileLabel);
    world_.FinishSceneLoad(scene);
    return &scene;
}

Scene* SceneFiles::LoadSceneFromJson(std::string name, const nlohmann::json& doc, std::string fileLabel, LoadSceneMode mode) {
    Scene& scene = world_.BeginSceneLoad(std::move(name), fileLabel, mode);
    SceneLoader::Build(world_, scene, doc, fileLabel);
    world_.FinishSceneLoad(scene);
    return &scene;
}

const nlohmann::json* SceneFiles::TemplateJson(std::string_view name) {
    std::string key(name);
    const OpenBundles& bundles = OpenBundles::Of(world_);
    if (bundles.Any())
        if (OpenBundles::Hit hit = bundles.FindAsset(key, AssetKind::Template)) {
            // A broken bundle template was reported by its bundle; no file stands in for it.
            auto node = hit.bundle->TemplateNode(hit.asset->path);
            return node ? node.get() : nullptr;
        }
    if (!LooseAllowed(key)) {
        Log::Error("Template '" + key + "' is in no open bundle, and loose template files are refused");
        return nullptr;
    }
    auto it = templates_.find(key);
    if (it != templates_.end()) return &it->second;
    // Template names are plain names inside the template folder.
    auto joined = key.find_first_of("/\\") == std::string::npos ? Paths::JoinInside(templateFolder_, key + ".json")
                                                                : std::nullopt;
    // A name with a slash arrives here without a joined path, and "..", even inside "a..b", is
    // refused. Bundles were searched before this, so their asset names are not held to these
    // rules.
    if (key.empty() || key.find("..") != std::string::npos || !joined) {
        Log::Error("Template name '" + key + "' is not valid");
        return nullptr;
    }
    const std::filesystem::path& file = *joined;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Template '" + key + "' not found (" + file.string() + ")");
        return nullptr;
    }
    JsonProblem problem;
    // A failed read is not stored, so the next request tries the file again.
    auto doc = JsonFile::Read(file, problem);
    if (!doc) {
        Log::Error(problem.source + ": template file " + problem.what);
        return nullptr;
    }
    if (!doc->is_object()) {
        Log::Error(file.string() + ": a template file is one object, got " + JsonFile::Preview(*doc));
        return nullptr;
    }
    // References to unordered_map elements survive later insertions, so a pointer given out
    // earlier stays good while a nested template is added.
    return &templates_.emplace(key, std::move(*doc)).first->second;
}

}  // namespace engine
