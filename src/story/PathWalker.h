#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class Actor;
class Node;
class ROOT_Movement;
class ROOT_PathTarget;

// Walks an actor from node to node along a path target's guides, one edge at a time, each
// edge handed to the movement on the same object; calls back on arrival or failure.
class PathWalker : public engine::Component {
public:
    // Takes the actor and movement of the object; the actor's walker becomes this one.
    void Start() override;

    Node* Previous() const { return previous_.Get(); }
    Node* NextNode() const { return next_.Get(); }
    // The node the walker stands on; null between two nodes or off the graph.
    Node* Current() const;
    Actor* GetActor() const { return actor_.Get(); }
    ROOT_Movement* Movement() const { return _movement.Get(); }
    ROOT_PathTarget* InitTarget() const { return initTarget_.Get(); }
    void SetInitTarget(ROOT_PathTarget* target);
    bool IsActive = false;

    // Places the walker (both equal: on that node; both null: off the graph) and drops the
    // walk without calling back.
    void SetNodes(Node* previous, Node* next);
    // Accepted when the target has a node on the walker's graph and the walker is on a node
    // or moving towards one; else onFailure and "WalkTo failure". The walk starts with the
    // next step. A walk asked for between two nodes first finishes the edge it is on.
    virtual void WalkTo(ROOT_PathTarget* target, std::function<void()> onSuccess, std::function<void()> onFailure,
                        bool useStorySpeed, const std::string& animationName);
    virtual void OnUpdate() { ManageMovement(); }
    virtual void Idle();
    // Stops the movement and drops the walk without calling back.
    virtual void Halt();
    virtual bool IsFreezable() const { return true; }

    void ManageMovement();
    bool ReachedTarget() const;
    void MoveToCurrentTarget();
    ROOT_PathTarget* GetCurrentTarget() const { return _currTarget.Get(); }
    const std::string& AnimationName() const { return _animationName; }
    void Freeze();
    void Resume();

private:
    void StepFrom(Node* node);
    void SendAlongEdge(Node* from, Node* to, int dir);
    void Fail();

    engine::Weak<Node> previous_, next_;
    engine::Weak<ROOT_PathTarget> _currTarget, initTarget_;
    std::function<void()> _onSuccess, _onFailure;
    engine::Weak<Actor> actor_;
    engine::Weak<ROOT_Movement> _movement;
    bool _useStorySpeed = false;
    std::string _animationName;
    // Raised by Halt between two nodes: the next walk first finishes the edge it stopped on.
    bool haltedOnEdge_ = false;
};

}  // namespace Root
