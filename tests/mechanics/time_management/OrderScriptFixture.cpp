/*
 * Builds a small world in which gameplay script rows can be turned into events and played without
 * a real level. Build writes the rows as the JSON text of a sheet, wraps it in a TimelineSheet and
 * gives that to a new timeline on the stage object, whose launcher looks up actors and templates
 * in two maps the tests fill. The debug logs and the mechanic's model are shared state, so SetUp
 * must run before any helper and resets them for each test. Reported then searches whatever the
 * run logged.
 */
#include "OrderScriptFixture.h"

#include <nlohmann/json.hpp>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Switches.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

namespace ordertest {

namespace {

// Dumping through the JSON library adds the quotes and escapes the content, so a text such as say
// "hi" cannot break the row it is pasted into.
std::string Cell(const std::string& text) { return nlohmann::json(text).dump(); }

std::string Export(const std::vector<Row>& rows) {
    // The header fixes the column order that each row below must follow, nine cells in all. The
    // outer array stays open here and is closed by the return, so an empty list of rows still
    // gives valid JSON with the header alone.
    std::string out = R"({"values": [["#event","#delay","#duration","#actor","#place","#arg","#text","#textModifier","#cond"])";
    for (const Row& r : rows)
        out += ",[" + Cell(r.ev) + "," + Cell(r.delay) + ",\"\"," + Cell(r.actor) + "," + Cell(r.place) + "," + Cell(r.arg) +
               "," + Cell(r.text) + ",\"\",\"\"]";
    return out + "]}";
}

Mechanics::MechanicsModel& Model() {
    return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
}

}  // namespace

engine::GameObject* ScriptLauncher::SpawnedActor(const std::string& name, bool& listed) const {
    const auto it = actors.find(name);
    // Being listed and being alive are separate answers: an entry whose weak reference yields null
    // still sets listed to true.
    listed = it != actors.end();
    return listed ? it->second.Get() : nullptr;
}

void ScriptLauncher::SetSpawnedActor(const std::string& name, engine::GameObject* object) {
    // A null object removes the name, so a later lookup reports it as not listed rather than as
    // listed with null.
    if (object) actors[name].Reset(object);
    else actors.erase(name);
}

const engine::ObjectTemplate* ScriptLauncher::GetActorPrefab(const std::string& actorName) const {
    // The template name ends at the first underscore, so "guest_2" and "guest_2_b" both look up
    // "guest". Without an underscore find gives npos and the whole name is used.
    const auto it = prefabs.find(actorName.substr(0, actorName.find('_')));
    return it == prefabs.end() ? nullptr : &it->second;
}

void OrderScriptFixture::SetUp() {
    // The switches and the mechanics' models are the world's: it comes first.
    world = std::make_unique<engine::World>();
    Mechanics::MechanicsConnector::Init();
    Root::Reach<Root::Switches>().DebugMode(true);
    // These logs are reached through static calls and outlast a test; left uncleared, Reported
    // could match a line from an earlier one.
    Root::ROOT_DebugManager::timelineErrorLog().clear();
    Root::ROOT_DebugManager::warningLog().clear();
    Root::ROOT_DebugManager::errorLog().clear();
    logs = std::make_unique<engine::LogCapture>();
    // The script's orders reach the level as the game wires it.
    TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
    world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
    stage = world->CreateObject("stage");
    launcher = stage->AddComponent<ScriptLauncher>();
    timeline = stage->AddComponent<TimeManagement::TM_Timeline>();
    // The reset must come before the timeline is set, or it would wipe the timeline again.
    Model() = {};
    Model().Timeline.Set(timeline, timeline);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
}

void OrderScriptFixture::TearDown() {
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    // The world goes before the log capture, so whatever its destruction logs is still captured.
    world.reset();
    logs.reset();
}

Root::ROOT_Timeline* OrderScriptFixture::Build(const std::vector<Row>& rows, const std::string& sheetName) {
    // Each sheet has its own allocation, so the reference given to Init stays valid when the
    // vector grows and even after TearDown destroys the world.
    sheets_.push_back(std::make_unique<Root::TimelineSheet>(Export(rows), sheetName));
    // One script per level object, as in the game.
    for (Root::ROOT_Timeline* previous : stage->GetComponents<Root::ROOT_Timeline>()) world->Destroy(previous);
    auto* story = stage->AddComponent<Root::ROOT_Timeline>();
    story->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
    launcher->timeline = story;
    story->Init(*sheets_.back());
    return story;
}

std::vector<TimeManagement::TimelineEventORDER*> OrderScriptFixture::Orders() const {
    return stage->GetComponents<TimeManagement::TimelineEventORDER>();
}

void OrderScriptFixture::AddPrefab(const std::string& name) {
    auto node = std::make_shared<nlohmann::json>(nlohmann::json{{"name", name}, {"components", nlohmann::json::array()}});
    launcher->prefabs[name] = engine::ObjectTemplate(name, node, nullptr);
}

engine::GameObject* OrderScriptFixture::AddTargetObject(const std::string& name, int followerPlaces) {
    engine::GameObject* object = world->CreateObject(name);
    // The places are added before AddTarget puts the target component on the object, so they
    // already exist when it is created.
    for (int i = 0; i < followerPlaces; ++i) object->AddComponent<TimeManagement::FollowerTarget>();
    return object;
}

TimeManagement::TM_Customer* OrderScriptFixture::AddCustomer(const std::string& name) {
    return world->CreateObject(name)->AddComponent<TimeManagement::TM_Customer>();
}

void OrderScriptFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
}

bool OrderScriptFixture::Reported(const std::string& part) const {
    for (const auto* log : {&Root::ROOT_DebugManager::timelineErrorLog(), &Root::ROOT_DebugManager::warningLog(),
                            &Root::ROOT_DebugManager::errorLog()})
        for (const std::string& line : *log)
            if (line.find(part) != std::string::npos) return true;
    return logs->Contains(part);
}

}  // namespace ordertest
