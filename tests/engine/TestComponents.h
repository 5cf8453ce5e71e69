/*
 * Records hook calls in one process-wide journal and supplies a component whose fields cover many
 * value kinds. Constructing TestWorld registers both components, empties the journal and points
 * scene and template lookup at the fixture folders. A test therefore builds its TestWorld first,
 * steps it, then reads the journal. A second TestWorld wipes what an earlier one noted.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace enginetest {

// Shared journal of hook calls: "name.Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string label;
    bool updates = true;
    bool dozes = false;  // after each update, until woken or the tree changes
    int updateCount = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // With updates off, neither the counter nor the journal changes.
        if (!updates) return Component::Update();
        ++updateCount;
        Note("Update");
        // Dozing comes after the count and the note, so the update that starts a doze is itself
        // recorded.
        if (dozes) DozeUpdate();
    }
    void Wake() { WakeUpdate(); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // An unlabelled recorder on object "A" notes "A.Awake"; a label replaces the object's name.
    void Note(const char* hook) { Journal().push_back((label.empty() ? gameObject()->Name() : label) + "." + hook); }
};

class Mover : public engine::Component {
public:
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string title;
    engine::Vec2 offset;
    engine::Color tint;
    std::vector<int> steps;
    engine::Weak<engine::GameObject> target;
    engine::Weak<Recorder> recorder;
    std::vector<engine::Weak<engine::GameObject>> waypoints;
    // Not registered as a field, so only the OnFieldsLoaded hook sets it.
    bool loaded = false;
    void OnFieldsLoaded() override { loaded = true; }
};

inline void RegisterTestComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The registry is global and outlasts each TestWorld, so "Recorder" being present stands for
    // both registrations.
    if (r.Find("Recorder")) return;
    r.Register<Recorder>("Recorder").Field("label", &Recorder::label);
    r.Register<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Field("count", &Mover::count)
        .Field("flag", &Mover::flag)
        .Field("title", &Mover::title)
        .Field("offset", &Mover::offset)
        .Field("tint", &Mover::tint)
        .Field("steps", &Mover::steps)
        .Field("target", &Mover::target)
        .Field("recorder", &Mover::recorder)
        .Field("waypoints", &Mover::waypoints);
}

// A world with the test components registered and a clean journal.
struct TestWorld {
    engine::World world;
    TestWorld() {
        RegisterTestComponents();
        Journal().clear();
        engine::SceneFiles::Of(world).SetSceneFolder(GAME_TEST_FIXTURES_DIR "/scenes");
        engine::SceneFiles::Of(world).SetTemplateFolder(GAME_TEST_FIXTURES_DIR "/templates");
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
};

}  // namespace enginetest
