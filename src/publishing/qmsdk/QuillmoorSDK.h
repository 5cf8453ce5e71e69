#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "publishing/qmsdk/Config.h"

namespace qmsdk {

class Binding;

// The SDK's main module: initialisation, the web view, the version, and the dispatcher that
// brings the library's callbacks onto the main thread.
//
// The library is loaded at run time (beside the executable, then the build tree); when it is
// missing the binding says so once and every call answers as an SDK that is not there would:
// nothing happens, questions answer false, shows NotInitialized, values their default.
class QuillmoorSDK {
public:
    // Runs the library's callbacks on the main thread, each frame, in the order they came.
    class Dispatcher : public engine::Component {
    public:
        ~Dispatcher() override;
        // Survives scene loads.
        void Awake() override;
        // Takes the whole queue out under the lock and runs it unlocked, so a callback may
        // dispatch again (it runs next frame) and a native thread never waits on game code.
        void Update() override;
        void enqueueAction(std::function<void()> action);

    private:
        friend class Binding;
        std::deque<std::function<void()>> _queue;  // guarded by the binding's lock
        class Binding* owner_ = nullptr;           // guarded by the binding's lock
    };

    static constexpr int kVersionMajor = 5;
    static constexpr int kVersionMinor = 1;
    static constexpr int kVersionPatch = 0;
    static constexpr int kVersionBuild = 7;
    static constexpr const char* kVersionString = "5.1.0";
    static constexpr const char* kVersionVerboseString = "Quillmoor SDK v5.1.0 (build 7)";

    // Makes the dispatcher if there is none, then initialises the library with a copy of the
    // configuration; the copy is freed even when the call throws.
    static void initialize(const Config& config);
    static bool closeActiveWebView();
    static void getVersion(int& major, int& minor, int& patch, int& build);
    static std::string getVersionString();
    static std::string getVersionVerboseString();
    // Queues an action for the main thread; safe from any thread. Before the first
    // initialise there is no dispatcher: the action is dropped with a warning.
    static void dispatch(std::function<void()> action);

    // The current world's dispatcher; null before its first initialise.
    static Dispatcher* _dispatcher();

    // --- Where the library comes from, per world ---
    // Loads only this file in the current world (tests, a run that names its own); call
    // before the world's first use of the binding.
    static void useLibrary(std::string path);
    // True when the current world's library loaded with every entry point (loads on ask).
    static bool isAvailable();
};

}  // namespace qmsdk
