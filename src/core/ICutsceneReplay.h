#pragma once
#include <string>

namespace Root {

// What the story journal and the scene preview ask of the app root and its level launcher
// (core/boot) to replay one cutscene: the launcher's skip flags and standalone mark, and
// the starts of a level and of the game's own cutscenes.
class ICutsceneReplay {
public:
    struct Skips {
        bool intro = false;
        bool gameplay = false;
        bool outro = false;
        bool operator==(const Skips&) const = default;
    };

    virtual ~ICutsceneReplay() = default;

    virtual Skips GetSkips() const = 0;
    virtual void SetSkips(const Skips& skips) = 0;
    virtual bool IsCutsceneStandalone() const = 0;
    virtual void SetStandaloneCutscene() = 0;
    virtual void ResetStandaloneCutscene() = 0;
    virtual void TryPlayLevel(const std::string& levelID) = 0;
    virtual void PlayGameIntro() = 0;
    virtual void PlayGameOutro() = 0;
    // The level's location is a mystery location (or has no gameplay document).
    virtual bool IsLevelML(const std::string& levelID) const = 0;

    // The host of the loaded scenes; null when none.
    static ICutsceneReplay* Current() { return current_; }
    static void SetCurrent(ICutsceneReplay* host) { current_ = host; }

private:
    static inline ICutsceneReplay* current_ = nullptr;
};

}  // namespace Root
