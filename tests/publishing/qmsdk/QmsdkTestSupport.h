#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/publisher_sdk/QuillmoorSdk.h"
#include "publishing/qmsdk/QuillmoorSDK.h"

namespace qmsdktest {

// The stand-in library as the tests drive it: loaded by its path in the build tree.
struct StandIn {
    void* handle = nullptr;
    engine::publisher_sdk::QuillmoorSDKStandIn_setScript_fn setScript = nullptr;
    engine::publisher_sdk::QuillmoorSDKStandIn_reset_fn reset = nullptr;
    engine::publisher_sdk::QuillmoorSDKStandIn_pendingCallbacks_fn pendingCallbacks = nullptr;

    static StandIn& Get() {
        static StandIn standIn = [] {
            StandIn s;
            s.handle = dlopen(QUILLMOORSDK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
            if (!s.handle) return s;
            s.setScript = reinterpret_cast<decltype(s.setScript)>(dlsym(s.handle, "QuillmoorSDKStandIn_setScript"));
            s.reset = reinterpret_cast<decltype(s.reset)>(dlsym(s.handle, "QuillmoorSDKStandIn_reset"));
            s.pendingCallbacks =
                reinterpret_cast<decltype(s.pendingCallbacks)>(dlsym(s.handle, "QuillmoorSDKStandIn_pendingCallbacks"));
            return s;
        }();
        return standIn;
    }
};

// A world whose binding loads the stand-in, which starts from its defaults or a script.
class QmsdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StandIn& sdk = StandIn::Get();
        ASSERT_NE(sdk.handle, nullptr) << dlerror();
        ASSERT_TRUE(sdk.setScript && sdk.reset && sdk.pendingCallbacks);
        Fresh();
    }
    // The stand-in back at its defaults and a new world (so a new binding) that loads it.
    void Fresh() {
        StandIn::Get().reset();
        ASSERT_TRUE(StandIn::Get().setScript(""));
        world_.reset();
        world_ = std::make_unique<engine::World>();
        qmsdk::QuillmoorSDK::useLibrary(QUILLMOORSDK_LIBRARY);
    }
    void TearDown() override {
        StandIn::Get().reset();
        world_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    void Script(const nlohmann::json& script) { ASSERT_TRUE(StandIn::Get().setScript(script.dump().c_str())); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world_->Step(1.0f / 60.0f);
    }
    // Waits (real time) until the stand-in has delivered every callback it has due, then
    // steps one frame so the dispatcher runs them. False on time-out.
    bool Deliver(double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (StandIn::Get().pendingCallbacks() > 0) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Steps(1);
        return true;
    }
    // A file in a fresh temporary folder.
    std::string TempFile(const std::string& name) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("qmsdk_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        return (dir_ / name).string();
    }
    static std::vector<nlohmann::json> ReadLines(const std::string& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::unique_ptr<engine::World> world_;
    std::filesystem::path dir_;
};

}  // namespace qmsdktest
