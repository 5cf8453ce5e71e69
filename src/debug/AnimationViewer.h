#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/InputView.h"

namespace engine {
class AssetBundle;
class Button;
class Dropdown;
class GameObject;
class InputField;
class World;
}  // namespace engine

namespace Root {

class AnimationViewerList;
class AnimationViewerSlot;

// The developers' browser of the actors' skeletal animations: a strip per chosen actor and
// skeleton with a looping preview per animation, filtered by name. The open strips are kept
// in the settings store and come back when the viewer first opens in a later run. While it is
// shown it takes the input and the running level is paused.
class AnimationViewer : public InputView {
public:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;
    static inline const std::string ACTORS_KEY = "VIEWER_ACTORS";
    static inline const std::string SKELETONS_KEY = "VIEWER_SKELETONS";
    static inline const std::string ENTRY_END = "@";
    // Packaged resources folder whose actor templates fill the actor list.
    static inline const std::string ACTORS_FOLDER = "Actors";

    // Inactive scene objects copied for each strip and each preview.
    engine::Weak<engine::GameObject> stripTemplate, slotTemplate;
    engine::Weak<engine::Button> populateButton, clearButton, changeScreenButton, closeButton;
    engine::Weak<engine::GameObject> horizontalListParent;
    engine::Weak<engine::InputField> animationFilter;
    engine::Weak<engine::Dropdown> skeletonDropdown, actorDropdown;
    std::vector<engine::Weak<AnimationViewerList>> horizontalLists;  // in the order they were added
    // The bundles the viewer opened itself and releases; the content's own actor bundles,
    // which it only looks into.
    std::vector<BundlePtr> actorsUsedInViewerOnlyAssetBundles;
    std::vector<BundlePtr> actorsUsedInSceneAssetBundles;

    void Awake() override;
    void Start() override;
    // The bundles it opened go with it: open bundles are the process's, not the scene's.
    void OnDestroy() override;

    void Show();
    void Hide();
    // Adds a strip for the actor's skeleton (1 E, 2 N, 3 Sit, 4 Boat, anything else S). An
    // actor name that could leave the bundle folder, a bundle or template that is missing,
    // and an actor without skeleton data are reported and add nothing.
    void Populate(const std::string& actorName, int skeletonIndex);
    // Every strip goes (last first), the settings are written and the viewer's bundles released.
    void Clear();
    void UnloadAssets();
    void DestroyViewerList(AnimationViewerList* list);
    void UpdatePlayerPrefs();
    // A preview shows exactly when its name, lower-cased, holds the filter's text, lower-cased.
    void FilterAnimations();
    // The engine draws one screen, so there is no second display to move the tools to.
    void ChangeScreen();
    static int SetSkeletonType(int index);
    // Plays the animation through once in 100 steps, measuring the skeleton's bounds; one that
    // never reaches left of its origin gets a slot 500 wide and 0 high.
    void CalculateAnimationViewport(const std::string& animationName, AnimationViewerSlot& slot);

    // Whether a stored or chosen actor name may name a bundle file: none holding a path
    // separator or "..".
    static bool IsSafeActorName(const std::string& actorName);
    // The object names of the actor templates in the resources folder ACTORS_FOLDER, in name order.
    static std::vector<std::string> ActorsInResources(engine::World& world);

private:
    void RestoreStrips();
    BundlePtr FindOrLoadBundle(const std::string& bundleName);
};

}  // namespace Root
