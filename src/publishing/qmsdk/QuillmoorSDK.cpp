/*
 * Starts the SDK and runs the library's callbacks from a component's Update. initialize makes the
 * dispatcher, attaches it to the Binding and only then calls the library; after that, actions are
 * queued under the Binding's lock and Update empties the queue. Calls that need the library go
 * through entry points that may be null, and then do nothing or answer false.
 */
#include "publishing/qmsdk/QuillmoorSDK.h"

#include <exception>
#include <memory>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

namespace {

constexpr const char* kNoDispatcher =
    "QMSDK: [quillmoorsdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
    "'QuillmoorSDK.initialize()' method is called first";

}  // namespace

QuillmoorSDK::Dispatcher::~Dispatcher() {
    // Detaching under the lock keeps other threads from queueing into this object meanwhile.
    // Actions still in the queue are destroyed with it, without running.
    std::lock_guard lock(Binding::Lock());
    Binding::ForgetDispatcherLocked(*this);
}

void QuillmoorSDK::Dispatcher::Awake() { GetWorld().DontDestroyOnLoad(gameObject()); }

void QuillmoorSDK::Dispatcher::Update() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Binding::Lock());
        batch.swap(_queue);
    }
    // One failing callback is reported and the rest still run.
    for (auto& action : batch) {
        // An exception leaving Update would lose the rest of the batch, which has already been
        // taken out of the queue.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("QMSDK: a callback failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("QMSDK: a callback failed");
        }
    }
}

void QuillmoorSDK::Dispatcher::enqueueAction(std::function<void()> action) {
    std::lock_guard lock(Binding::Lock());
    _queue.push_back(std::move(action));
}

void QuillmoorSDK::initialize(const Config& config) {
    Binding& binding = Root::Reach<Binding>();
    // A second initialize keeps the dispatcher but still registers the new callbacks and calls the
    // library again.
    if (!binding.dispatcherRef) {
        engine::GameObject* object = engine::World::Current().CreateObject("QuillmoorSDK.Dispatcher");
        auto* dispatcher = object->AddComponent<Dispatcher>();
        binding.dispatcherRef.Reset(dispatcher);
        // Held only to the end of this block, because _createCConfigPtr below registers callbacks
        // and takes the same lock.
        std::lock_guard lock(Binding::Lock());
        binding.SetDispatcherLocked(dispatcher);
    }
    // The record is freed whether or not the call fails; the library copies what it keeps.
    std::unique_ptr<CConfig, void (*)(CConfig*)> record(LibWrapperHelper::_createCConfigPtr(config),
                                                        &LibWrapperHelper::_destroyCConfigPtr);
    if (auto initializeEntry = binding.initializeEntry()) initializeEntry(record.get());
}

bool QuillmoorSDK::closeActiveWebView() {
    auto entry = Root::Reach<Binding>().closeActiveWebViewEntry();
    return entry ? entry() : false;
}

// Answers from this class's constants, without asking the library.
void QuillmoorSDK::getVersion(int& major, int& minor, int& patch, int& build) {
    major = kVersionMajor;
    minor = kVersionMinor;
    patch = kVersionPatch;
    build = kVersionBuild;
}

std::string QuillmoorSDK::getVersionString() { return kVersionString; }

std::string QuillmoorSDK::getVersionVerboseString() { return kVersionVerboseString; }

void QuillmoorSDK::dispatch(std::function<void()> action) {
    bool queued;
    {
        std::lock_guard lock(Binding::Lock());
        Binding* binding = Binding::Attached();
        queued = binding && binding->EnqueueLocked(std::move(action));
    }
    if (!queued) engine::Log::Warning(kNoDispatcher);
}

QuillmoorSDK::Dispatcher* QuillmoorSDK::_dispatcher() { return Root::Reach<Binding>().dispatcherRef.Get(); }

void QuillmoorSDK::useLibrary(std::string path) { Root::Reach<Binding>().useLibrary(std::move(path)); }

bool QuillmoorSDK::isAvailable() {
    Binding& binding = Root::Reach<Binding>();
    // A table counts as present when its pointer is set; Promotion and RemoteConfig test the
    // functions inside before each call.
    return binding.Load() && binding.initializeEntry() && binding.closeActiveWebViewEntry() && binding.adManager() &&
           binding.appEventTracker() && binding.promotion() && binding.remoteConfig() && binding.toHumanReadableEntry();
}

}  // namespace qmsdk
