#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/StoryLevelSheetData.h"
#include "core/CONSTANTS.h"
#include "core/InsertionOrderedMap.h"
#include "core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/bundle/ObjectTemplate.h"

namespace engine {
class AssetBundle;
class BundleLoadRequest;
class SceneOperation;
struct Sprite;
}  // namespace engine

namespace Root {

// An actor's object template; empty when its bundle has no such asset.
using ActorTemplate = engine::ObjectTemplate;

// What a prepared content hands to the level launcher: the actors' templates by name, in the
// order the content names them, and the content's story-levels row (none for the cutscenes).
struct ROOT_AssetsDataPack {
    std::optional<InsertionOrderedMap<std::string, ActorTemplate>> actors;
    std::optional<StoryLevelSheetData> levelRow;
};

// Brings one content's bundles, scenes, actors, themes and object into memory behind the
// loading screen, and releases them before the next content. Also loads the shared artwork of
// the language, the level miniatures and the loading character from their own bundles
// (ROOT_AssetsManagerShared.cpp).
class ROOT_AssetsManager : public engine::Component {
public:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;
    using BundleRequestPtr = std::shared_ptr<engine::BundleLoadRequest>;
    using BundleList = std::vector<BundlePtr>;
    using BundleRequestList = std::vector<BundleRequestPtr>;
    using SceneOperationPtr = std::shared_ptr<engine::SceneOperation>;
    using ActorTable = InsertionOrderedMap<std::string, ActorTemplate>;

    // --- Content preparation ---
    // Runs PrepareAssets for the content to its end; the app root's location loading calls it.
    engine::Routine PrepareAssetsForContent(std::string contentID);
    engine::Routine PrepareAssets(std::string contentID);
    // The debug tools' reload of the running content: scenes not loaded yet, themes, actors.
    engine::Routine ReloadData();
    engine::Routine LoadAdditionalScenes(std::string contentID);
    engine::Routine ReloadThemes();
    engine::Routine PrepareAssetsActors(std::string contentID);
    // Leaves the theme bundle's request in themeRequest and appends it to themeLoads; nothing
    // when no theme is used.
    engine::Routine LoadThemes(std::vector<std::string> themeNames, Ref<BundleRequestPtr>& themeRequest,
                               Ref<BundleRequestList>& themeLoads);
    // Replaces the theme objects by instances of the named themes' templates.
    void PrepareThemes(const std::vector<std::string>& themeNames, const BundleRequestPtr& themeRequest,
                       const BundleRequestList& themeLoads);
    // Instantiates each actor once and runs it through every skeleton, two a frame, moving the
    // loading bar from progressAtStart by one share per actor.
    static engine::Routine PreloadActors(ActorTable actors, float progressAtStart);

    // Forgets the prepared actors and level row.
    void ClearAssets();
    // Releases the actor, level and scene bundles of the content, frees what nothing
    // references any more and destroys the theme objects.
    void UnloadAssetBundles();
    // The opened bundle "ab_scene_" + sceneName among the content's scene bundles; null after
    // a report when there is none.
    BundlePtr GetSceneAssetBundleBySceneName(const std::string& sceneName) const;
    void UnloadCollectiblesBundle(const std::string& collectiblesSceneName);

    // The names the content's intro and outro scripts and the connected mechanic use, each once.
    std::vector<std::string> GetScenesForCurrentContent() const;
    std::vector<std::string> GetThemesForCurrentContent() const;
    std::vector<std::string> GetActorsForCurrentContent() const;

    // Done or absent counts 1, else the load's progress; a list counts the sum.
    static float GetProgress(const SceneOperationPtr& load);
    static float GetProgress(const std::vector<SceneOperationPtr>& loads);
    static float GetProgress(const BundleRequestPtr& request);
    static float GetProgress(const BundleRequestList& requests);

    engine::GameObject* ContentObject() const { return contentObject_.Get(); }
    void ContentObject(engine::GameObject* object) { contentObject_.Reset(object); }
    const ROOT_AssetsDataPack& CurrentLoadedData() const { return currentLoadedData; }
    const BundleList& ActorsAssetBundles() const { return _actorsAssetBundles; }
    const BundleList& ScenesLoadedAssetBundles() const { return _scenesLoadedAssetBundles; }
    // The scenes manager adds the bundle of a screen scene it opened itself.
    void AddSceneLoadedAssetBundle(BundlePtr bundle) { _scenesLoadedAssetBundles.push_back(std::move(bundle)); }
    const std::vector<engine::Weak<engine::GameObject>>& SpawnedThemes() const { return _spawnedThemes; }
    float TargetProgress() const { return targetProgress; }

    // --- Language, font, miniatures and the loading character ---
    // Each calls its setter once at its end (the loading character's not when no bundle came).
    engine::Routine GetLanguageSpritesCoroutine(std::string languageName,
                                                std::function<void(std::optional<std::vector<engine::Sprite>>)> setter);
    // The setter receives a font family name usable while the bundle is open, or none.
    engine::Routine GetLanguageFontCoroutine(CONSTANTS::SupportedLanguages language, std::function<void(std::optional<std::string>)> setter);
    void UnloadLanguageAssetBundle();
    void UnloadFontAssetBundle();
    // The fonts that hold the scripts beside each language's own (bundle "ab_font_fallback"),
    // by family name in name order; the bundle stays open for the run. Empty without it.
    engine::Routine GetFallbackFontsCoroutine(std::function<void(std::vector<std::string>)> setter);
    engine::Routine LoadLevelMiniaturesCoroutine(std::function<void(std::optional<std::vector<engine::Sprite>>)> setter);
    void UnloadLevelMiniaturesAssetBundle();
    static engine::Routine GetLoadingCharacterPrefab(std::function<void(engine::ObjectTemplate)> setter);

private:
    // The actor or content template's source: the episode bundle when it lists the name (without
    // folder and extension), else the default assets.
    BundlePtr SourceBundleFor(const std::string& name, bool episodeHasBundle, const BundleRequestPtr& episodeRequest,
                              const BundleRequestPtr& defaultAssetsRequest) const;
    ActorTable BuildActorTable(const std::vector<std::string>& usedActors, bool episodeHasBundle,
                               const BundleRequestPtr& episodeRequest, const BundleRequestPtr& defaultAssetsRequest);
    // The content template's bundle joins _levelsAssetBundles; null template when it lacks one.
    ActorTemplate TakeContentTemplate(const std::string& contentID, bool episodeHasBundle,
                                      const BundleRequestPtr& episodeRequest, const BundleRequestPtr& defaultAssetsRequest);
    // Scene bundles of the finished requests join _scenesLoadedAssetBundles.
    void TakeSceneBundles(const BundleRequestList& sceneRequests);
    void DestroySpawnedThemes();
    // Theme objects live under the theme configuration, which outlives the spawned objects.
    static engine::GameObject* ThemesParent();
    static std::string CurrentEpisode();
    static bool EpisodeHasBundle(const std::string& episode);

    engine::Weak<engine::GameObject> contentObject_;
    BundleList _actorsAssetBundles;
    BundleList _levelsAssetBundles;
    BundleList _scenesLoadedAssetBundles;
    BundleList _themesAssetBundles;
    std::vector<engine::Weak<engine::GameObject>> _spawnedThemes;
    ROOT_AssetsDataPack currentLoadedData;
    float targetProgress = 0;

    // Language, font and miniature bundles; the loading character's is kept by nobody.
    BundlePtr _languageAssetBundle;
    BundlePtr _previousLanguageAssetBundle;
    BundlePtr _fontAssetBundle;
    BundlePtr _previousFontAssetBundle;
    BundlePtr _fallbackFontAssetBundle;
    BundlePtr _miniaturesAssetBundle;
};

}  // namespace Root
