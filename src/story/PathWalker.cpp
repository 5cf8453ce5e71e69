/*
 * Keeps an actor's place on a graph as a pair of nodes, equal while it stands on one and different
 * while it is on an edge. WalkTo only stores the walk; ManageMovement starts it on the next
 * update. StepFrom then asks the target's guide for a direction and SendAlongEdge passes that edge
 * to the movement. On arrival the movement's callback makes the pair equal again and runs
 * ManageMovement, so edges follow one another until the target is reached or a step fails.
 */
#include "story/PathWalker.h"

#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "story/Actor.h"
#include "story/Node.h"
#include "story/NodeGraph.h"
#include "story/ROOT_Movement.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

namespace {

// Nodes belong to the graph above them; loose nodes to their parent object.
const engine::Object* GraphOf(const Node& node) {
    // Only the identity of the result matters: WalkTo compares two of them, so loose nodes count
    // as connected when they share a parent.
    if (const NodeGraph* graph = node.GetGameObject().GetComponentInParent<NodeGraph>(true)) return graph;
    return node.GetGameObject().Parent();
}

void SetAnimationTimeScale(engine::GameObject& object, float scale) {
    for (engine::SkeletonAnimation* skeleton : object.GetComponentsInChildren<engine::SkeletonAnimation>(true))
        skeleton->timeScale = scale;
}

}  // namespace

void PathWalker::Start() {
    actor_.Reset(GetComponent<Actor>());
    _movement.Reset(GetComponent<ROOT_Movement>());
    if (Actor* actor = actor_.Get()) actor->SetPathWalker(this);
    IsActive = true;
}

void PathWalker::SetInitTarget(ROOT_PathTarget* target) { initTarget_.Reset(target); }

// Off the graph both are null and equal, hence the separate test of next.
Node* PathWalker::Current() const {
    Node* next = next_.Get();
    return next && next == previous_.Get() ? next : nullptr;
}

// Leaves the movement running and the transform where it is: Halt stops the one,
// MoveToCurrentTarget sets the other.
void PathWalker::SetNodes(Node* previous, Node* next) {
    previous_.Reset(previous);
    next_.Reset(next);
    haltedOnEdge_ = false;
    _currTarget.Reset();
    _onSuccess = nullptr;
    _onFailure = nullptr;
}

void PathWalker::WalkTo(ROOT_PathTarget* target, std::function<void()> onSuccess, std::function<void()> onFailure,
                        bool useStorySpeed, const std::string& animationName) {
    Node* goal = target ? target->node.Get() : nullptr;
    Node* next = NextNode();
    // Tested before anything is stored, so a refused request leaves a walk already under way
    // untouched. An accepted one replaces it, and the old callbacks are dropped uncalled.
    if (!goal || !next || GraphOf(*goal) != GraphOf(*next)) {
        if (onFailure) onFailure();
        ROOT_DebugManager::LogError("WalkTo failure");
        return;
    }
    _currTarget.Reset(target);
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _useStorySpeed = useStorySpeed;
    // Parameters alone, or nothing, walk with the target's own animation.
    const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(animationName, "animation");
    // With the default "walk" an empty name gives "walk"; a name with its own animation is used as
    // it stands.
    const auto main = params.find("animation");
    _animationName = (main == params.end() || main->second.empty()) ? target->defaultAnimation + animationName : animationName;
}

bool PathWalker::ReachedTarget() const {
    const ROOT_PathTarget* target = _currTarget.Get();
    // No walk counts as reached, so this is also true after a failure or a Halt.
    if (!target) return true;
    Node* current = Current();
    return current && current == target->node.Get();
}

void PathWalker::ManageMovement() {
    ROOT_PathTarget* target = _currTarget.Get();
    if (!target) return;
    Node* current = Current();
    if (!current) {
        // Halted in mid-edge: nothing carries the walker on, so finish that edge first.
        if (haltedOnEdge_) {
            // A stopped movement will not call back by itself. The flag is cleared before sending,
            // so later updates wait for the arrival instead of sending the edge again.
            haltedOnEdge_ = false;
            if (Node* from = Previous(); from && NextNode()) SendAlongEdge(from, NextNode(), -1);
        }
        return;
    }
    StepFrom(current);
}

void PathWalker::StepFrom(Node* current) {
    ROOT_PathTarget* target = _currTarget.Get();
    if (!target) return;
    if (current == target->node.Get()) {
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPathWalkerReachedTarget(this, target);
        // The walk is cleared before the call because onSuccess may start a new one through
        // WalkTo; clearing afterwards would wipe that out.
        auto onSuccess = std::move(_onSuccess);
        _currTarget.Reset();
        _onSuccess = nullptr;
        _onFailure = nullptr;
        if (onSuccess) onSuccess();
        return;
    }
    const std::optional<Node::Dir> dir = target->Guide(current);
    Node* next = dir ? (*current)[*dir] : nullptr;
    // Covers both a node without a route and a direction in which no neighbour is set.
    if (!next) {
        Fail();
        return;
    }
    // From here until arrival Current is null, which keeps ManageMovement from sending the same
    // edge on every update.
    next_.Reset(next);
    SendAlongEdge(current, next, static_cast<int>(*dir));
}

void PathWalker::SendAlongEdge(Node* from, Node* to, int dir) {
    // Looked up again when Start has not run yet or the stored one is gone.
    ROOT_Movement* movement = _movement.Get();
    if (!movement) movement = GetComponent<ROOT_Movement>();
    if (!movement) {
        Fail();
        return;
    }
    _movement.Reset(movement);
    const ROOT_PathTarget* target = _currTarget.Get();
    const engine::Vec3 destination = to->GetTransform().Position();
    // A dir of -1 lets the movement work out the direction from where the object is now, as needed
    // when resuming in mid-edge.
    const Node::Dir direction = dir >= 0 ? static_cast<Node::Dir>(dir) : movement->GetDir(destination);
    const bool direct = from->type == Node::Type::Flexible && to->type == Node::Type::Flexible;
    // Tells the movement to stop exactly on this node; on the nodes before it, it stays in motion
    // for the next edge.
    const bool final = target && to == target->node.Get();
    // The movement holds the callback and may outlive the walker, so a plain this could dangle.
    engine::Weak<PathWalker> self(this);
    movement->GoTo(
        destination, direction,
        [self] {
            PathWalker* walker = self.Get();
            if (!walker) return;
            walker->previous_.Reset(walker->NextNode());
            walker->ManageMovement();
        },
        direct, _useStorySpeed, final, _animationName);
}

void PathWalker::Fail() {
    // The walker counts as standing on the last node it reached, so a later WalkTo has a node to
    // start from.
    next_.Reset(previous_.Get());
    auto onFailure = std::move(_onFailure);
    _currTarget.Reset();
    _onSuccess = nullptr;
    _onFailure = nullptr;
    if (onFailure) onFailure();
}

void PathWalker::Idle() {
    if (Actor* actor = GetActor()) actor->Idle();
}

void PathWalker::MoveToCurrentTarget() {
    // Does nothing between two nodes, where there is no single position to take.
    if (Node* current = Current()) GetTransform().SetPosition(current->GetTransform().Position());
}

void PathWalker::Halt() {
    if (ROOT_Movement* movement = _movement.Get()) movement->Stop();
    // Read before the next WalkTo, when the pair still tells which edge was left unfinished.
    haltedOnEdge_ = Previous() && NextNode() && Previous() != NextNode();
    _currTarget.Reset();
    _onSuccess = nullptr;
    _onFailure = nullptr;
}

void PathWalker::Freeze() {
    if (!IsFreezable()) return;
    // Target and callbacks are kept, so the walk is still there after Resume.
    IsActive = false;
    SetAnimationTimeScale(GetGameObject(), 0);
}

void PathWalker::Resume() {
    IsActive = true;
    // Sets the scale to 1 whatever it was before, even without an earlier Freeze.
    SetAnimationTimeScale(GetGameObject(), 1);
}

}  // namespace Root
