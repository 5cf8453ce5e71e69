#pragma once
#include <mutex>
#include <string>

#include "engine/core/Weak.h"
#include "publishing/qmsdk/LibWrapperHelper.h"
#include "publishing/qmsdk/NativeTypes.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "core/Reach.h"

namespace engine {
class World;
}

namespace qmsdk {

// The binding's state in one world: the library it loaded, the entries and tables it found,
// the registered callbacks and the dispatcher. The library calls back with no user data, so
// the world that used the binding last is the one its callbacks reach (`Attached`).
class Binding {
public:
    explicit Binding(engine::World& world);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Guards every slot, the dispatcher pointer and its queue; the library's threads take it.
    static std::mutex& Lock();
    // The binding the library's callbacks reach; hold Lock().
    static Binding* Attached();

    // --- The library; each entry is looked up on its first call ---
    void useLibrary(std::string path);
    // Loads once; a library that cannot be loaded is reported once and stays missing.
    bool Load();
    // The entry, or null (reported once) when the library or the entry is missing.
    void* Entry(const char* name, void*& cache, bool& reported);

    engine::publisher_sdk::QuillmoorSDK_initialize_fn initializeEntry();
    engine::publisher_sdk::QuillmoorSDK_closeActiveWebView_fn closeActiveWebViewEntry();
    engine::publisher_sdk::Types_toHumanReadableResultCode_fn toHumanReadableEntry();
    // A module's table, fetched at the module's first use; null without the library.
    const CAdManagerFuncs* adManager();
    const CAppEventTrackerFuncs* appEventTracker();
    const CPromotionFuncs* promotion();
    const CRemoteConfigFuncs* remoteConfig();

    // --- Callbacks; hold Lock() ---
    LibWrapperHelper::Slots slots;
    // Queues an action on the dispatcher; false when there is none.
    bool EnqueueLocked(std::function<void()> action);
    void SetDispatcherLocked(QuillmoorSDK::Dispatcher* dispatcher);
    static void ForgetDispatcherLocked(QuillmoorSDK::Dispatcher& dispatcher);

    // Main thread: the dispatcher as the world holds it.
    engine::Weak<QuillmoorSDK::Dispatcher> dispatcherRef;

private:
    std::string path_;
    bool loadTried_ = false;
    void* handle_ = nullptr;
    QuillmoorSDK::Dispatcher* dispatcher_ = nullptr;  // guarded by Lock()

    struct Entries {
        void* initialize = nullptr;
        void* closeActiveWebView = nullptr;
        void* adManager = nullptr;
        void* appEventTracker = nullptr;
        void* promotion = nullptr;
        void* remoteConfig = nullptr;
        void* toHumanReadable = nullptr;
    } entries_;
    struct Reported {
        bool initialize = false, closeActiveWebView = false, adManager = false, appEventTracker = false,
             promotion = false, remoteConfig = false, toHumanReadable = false;
    } reported_;
    // A module's table, copied from the library once: fetched, and whether it came.
    template <class Funcs>
    struct Table {
        bool fetched = false;
        bool present = false;
        Funcs funcs{};
    };
    template <class Funcs>
    const Funcs* Fetch(const char* name, void*& entry, bool& reported, Table<Funcs>& table);
    Table<CAdManagerFuncs> adManager_;
    Table<CAppEventTrackerFuncs> appEventTracker_;
    Table<CPromotionFuncs> promotion_;
    Table<CRemoteConfigFuncs> remoteConfig_;
};

}  // namespace qmsdk

namespace Root {

// The current world's, made on first use and attached. Main thread only.
template <>
struct Lookup<qmsdk::Binding> {
    static qmsdk::Binding& Find();
};

}  // namespace Root
