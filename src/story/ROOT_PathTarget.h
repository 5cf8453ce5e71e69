#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "story/Node.h"
#include "story/NodeGraph.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Root {

class Chair;
class PathWalker;

// A named destination on a walking graph. It keeps its node's guide tree, so a walker
// anywhere on the graph can ask which way to step; it tells which way an actor faces while
// working there, may own a seat, and can blink to draw the player's eye.
class ROOT_PathTarget : public engine::Component {
public:
    engine::Weak<Node> node;
    Node::Dir workDirection = Node::Dir::S;
    engine::Weak<Chair> seat;  // positions taken from the target use the seat's when set
    std::string defaultAnimation = "walk";
    bool forceSpriteToBlink = false;
    std::vector<engine::Weak<engine::SpriteRenderer>> forceSpriteRendererToBlink;
    NodeGraph::GuideTreePtr guides;
    bool blink = false;
    float _blinkSpeed = 3;
    float _blinkStrength = 0.5f;

    // Reads the debug switch; a target whose graph woke before it asks for its tree here.
    void Start() override;
    // On arrival: the base makes the walker idle and does not call onFinish.
    virtual void Interact(PathWalker* walker, std::function<void()> onFinish);
    virtual engine::Routine Blink();
    virtual std::vector<engine::SpriteRenderer*> GetSpriteRenderersToBlink() const;
    virtual std::vector<engine::MeshRenderer*> GetMeshRenderersToBlink() const;

    // The guide at from; none (after a log line) when the tree is missing or lacks the node.
    // Walkers take none as a failed walk.
    std::optional<Node::Dir> Guide(const Node* from) const;
    std::optional<float> GuideDistance(const Node* from) const;
    void SetGuides(NodeGraph::GuideTreePtr table) { guides = std::move(table); }

    void StartBlinking();
    // The routine restores the colours in its next frame and ends.
    void StopBlinking() { blink = false; }
    bool IsBlinking() const { return blinkRoutine_.IsRunning(); }

    // Where an actor stands at the target: the seat's position, else the node's.
    engine::Vec3 StandPosition() const;

    // Brightness loss of a blink at phase timer t: h(u) = 3u^2 - 2u^3, u = t ping-ponged into [0, 1].
    static float BlinkPhase(float t);

    bool debugMode = false;

private:
    const NodeGraph::Guide* FindGuide(const Node* from) const;
    engine::RoutineHandle blinkRoutine_;
};

}  // namespace Root
