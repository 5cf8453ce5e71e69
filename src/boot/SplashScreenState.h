#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/State.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace Root {

class ROOT_SplashScreenSettings;
}  // namespace Root
namespace engine {
class AssetBundle;
}
namespace Root {

// The first app state: loads the scene "splash", fades its images in and out one after the
// other beside the rest of start-up, then hands over to the main menu once the game is loaded.
class SplashScreenState : public State {
public:
    static inline const std::string LOG_PREFIX = "SplashScreen";
    // The packaged resource folder of the images.
    static inline const std::string SPLASH_SCREENS_FOLDER = "SplashScreens";

    float fadeTime = 0.8f, displayTime = 1;
    // True once the images are known; start-up waits for it.
    bool SplashAssetsReady = false;

    engine::Routine Init() override;
    // Closes the curtain, so the main menu starts behind it.
    void Clear() override;
    // Unloads the splash scene, starts the publishing services unless a privacy policy is
    // still open, and sets the main menu. Ignored until the game is loaded (the back key
    // cannot leave the splash before the menu can stand).
    void OnTransition() override;

    const std::vector<engine::Sprite>& Sprites() const { return _sprites; }
    // The images of the packaged folder, in name order.
    static std::vector<engine::Sprite> GatherImages();

private:
    engine::Routine Display();
    engine::Routine ShowImage(engine::Sprite sprite);
    engine::Routine Fade(float source, float destination, float overtime);
    static void Log(const std::string& message);

    // Hands the splash bundle back to the bundle manager, once.
    void ReleaseSplashBundle();

    engine::Weak<ROOT_SplashScreenSettings> _splashScreenSettings;
    // The bundle the images came from; none when they came from the resource folder.
    std::shared_ptr<engine::AssetBundle> _splashScreenAssetBundle;
    std::vector<engine::Sprite> _sprites;
};

}  // namespace Root
