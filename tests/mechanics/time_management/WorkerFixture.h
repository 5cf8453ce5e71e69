#pragma once
#include <map>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/Node.h"
#include "story/NodeGraph.h"
#include "story/ROOT_Movement.h"

namespace tmtest {

// A job beside a worker's target that writes what the target asks of it into a journal
// ("start oven", "end oven").
class RecordingJob : public TimeManagement::TM_Mechanics {
public:
    bool predictSuccess = true;
    std::vector<std::string>* journal = nullptr;
    int starts = 0, ends = 0;
    TimeManagement::TM_Operative* lastWorker = nullptr;

    bool TryActionStart(TimeManagement::TM_Operative* op, Callback ok, Callback failed) override {
        ++starts;
        lastWorker = op;
        Note("start ");
        return TM_Mechanics::TryActionStart(op, std::move(ok), std::move(failed));
    }
    void OnActionEnd(TimeManagement::TM_Operative* op) override {
        ++ends;
        lastWorker = op;
        Note("end ");
    }
    bool PredictSuccess() override { return predictSuccess; }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(what + GetGameObject().Name());
    }
};

// A walking graph laid out in a row, door(0,0) - oven(2,0) - shelf(4,0) - table(6,0), with
// counter(2,2) north of the oven, and "island"(20,20) on a graph of its own. Workers walk at 10
// units a second, so one edge takes 0.2 s; Step moves every worker as its actor would.
class WorkerFixture : public ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        BuildGraph();
    }
    // A fresh world with the same graph, for the next case of a table.
    void NewWorld() {
        workers.clear();
        jobs.clear();
        journal.clear();
        graphNodes.clear();
        nodes.clear();
        // The old world ends first: one made while another lives hands the current role back
        // to it when it ends, and later lookups would meet it.
        shell.registry = nullptr;
        world.reset();
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        shell = RecordingShell();
        TimeManagement::InstallLevelContext(*world, shell.Context());
        Root::Reach<Root::Switches>().DebugMode(true);  // the switch is the world's, as in SetUp
        ClearLogs();
        BuildGraph();
    }
    void BuildGraph() {
        graph = world->CreateObject("graph")->AddComponent<Root::NodeGraph>();
        GraphNode(graph, "door", 0, 0);
        GraphNode(graph, "oven", 2, 0);
        GraphNode(graph, "shelf", 4, 0);
        GraphNode(graph, "table", 6, 0);
        GraphNode(graph, "counter", 2, 2);
        Link("door", Root::Node::Dir::E, "oven");
        Link("oven", Root::Node::Dir::E, "shelf");
        Link("shelf", Root::Node::Dir::E, "table");
        Link("oven", Root::Node::Dir::N, "counter");
        graph->Init();
        otherGraph = world->CreateObject("other graph")->AddComponent<Root::NodeGraph>();
        GraphNode(otherGraph, "island", 20, 20);
        otherGraph->Init();
    }

    // A target of kind T named name on that graph node, with its guides.
    template <class T = TimeManagement::OperativeTarget>
    T* Place(const std::string& name, const std::string& nodeName) {
        T* target = Make<T>(name);
        target->node.Reset(graphNodes.at(nodeName));
        graph->SetGuides(target);
        otherGraph->SetGuides(target);
        return target;
    }
    // A target with a recording job that works for seconds.
    TimeManagement::OperativeTarget* Station(const std::string& name, const std::string& nodeName, float seconds = 0.5f) {
        auto* target = Place(name, nodeName);
        target->customWorkTime = seconds;
        auto* job = target->GetGameObject().AddComponent<RecordingJob>();
        job->journal = &journal;
        jobs[name] = job;
        return target;
    }
    TimeManagement::TM_Operative* Worker(const std::string& name, TimeManagement::TM_Operative::Role role, const std::string& at) {
        engine::GameObject* object = world->CreateObject(name);
        auto* movement = object->AddComponent<Root::ROOT_Movement>();
        movement->gameplaySpeed = 10;
        movement->storySpeed = 10;
        auto* worker = object->AddComponent<TimeManagement::TM_Operative>();
        worker->role = role;
        Root::Node* node = graphNodes.at(at);
        worker->SetNodes(node, node);
        object->GetTransform().SetPosition(node->GetTransform().Position());
        shell.operatives[static_cast<int>(role)] = worker;
        workers.push_back(worker);
        return worker;
    }
    // One frame of dt seconds: routines run and every worker walks.
    void Step(float dt = 0.05f) {
        world->Step(dt);
        for (TimeManagement::TM_Operative* worker : workers) {
            if (!worker->IsActive) continue;  // not started yet
            worker->OnUpdate();
            if (Root::ROOT_Movement* movement = worker->Movement()) movement->OnUpdate();
        }
    }
    void RunFor(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt) Step(dt);
    }
    // Every worker stands idle with nothing queued.
    bool AllSettled() const {
        for (const TimeManagement::TM_Operative* worker : workers)
            if (worker->IsBusy() || worker->HasyAnyTargetInSchedule() || worker->GetCurrentTarget()) return false;
        return true;
    }
    // Simulated seconds until every worker is settled; a negative value when the limit passed.
    float SecondsUntilSettled(float limit, float dt = 0.05f) {
        for (float t = 0; t <= limit; t += dt) {
            if (AllSettled()) return t;
            Step(dt);
        }
        return -1;
    }
    static void Tap(TimeManagement::TM_Operative* worker, TimeManagement::OperativeTarget* target) {
        worker->AddTarget(target, false, false, false, false, true);
    }
    Root::Node* At(const std::string& name) { return graphNodes.at(name); }

    Root::NodeGraph* graph = nullptr;
    Root::NodeGraph* otherGraph = nullptr;
    std::map<std::string, Root::Node*> graphNodes;
    std::map<std::string, RecordingJob*> jobs;
    std::vector<TimeManagement::TM_Operative*> workers;
    std::vector<std::string> journal;

private:
    void GraphNode(Root::NodeGraph* owner, const std::string& name, float x, float y) {
        engine::GameObject* object = world->CreateObject("graph_" + name, owner->gameObject());
        object->GetTransform().SetPosition({x, y, y});
        graphNodes[name] = object->AddComponent<Root::Node>();
    }
    void Link(const std::string& from, Root::Node::Dir d, const std::string& to) {
        graphNodes.at(from)->SetNeighbour(d, graphNodes.at(to));
        graphNodes.at(to)->SetNeighbour(Root::Node::Opposite(d), graphNodes.at(from));
    }
};

}  // namespace tmtest
