#include "story/ROOT_PathTarget.h"

#include <algorithm>
#include <cmath>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "story/Chair.h"
#include "story/PathWalker.h"

namespace Root {

namespace {

std::string TableText(const NodeGraph::GuideTree& tree) {
    std::string text = "{";
    bool first = true;
    for (const auto& [node, guide] : tree) {
        if (!first) text += ", ";
        first = false;
        text += node ? node->ToString() : "null";
    }
    return text + "}";
}

}  // namespace

void ROOT_PathTarget::Start() {
    debugMode = Reach<Switches>().DebugMode();
    if (guides) return;
    // A graph that woke before this target (another scene, a later spawn) has not seen it.
    if (Node* at = node.Get())
        if (NodeGraph* graph = at->GetGameObject().GetComponentInParent<NodeGraph>(true)) graph->SetGuides(this);
}

void ROOT_PathTarget::Interact(PathWalker* walker, std::function<void()>) {
    if (walker) walker->Idle();
}

const NodeGraph::Guide* ROOT_PathTarget::FindGuide(const Node* from) const {
    if (!guides) {
        ROOT_DebugManager::LogError("Guides for path target: " + GetGameObject().Name() + " are null");
        return nullptr;
    }
    auto it = guides->find(from);
    if (it == guides->end() || !it->second) {
        ROOT_DebugManager::LogError("Node: " + (from ? from->ToString() : std::string("null")) +
                                    "not found in the guides : " + TableText(*guides));
        return nullptr;
    }
    return &*it->second;
}

std::optional<Node::Dir> ROOT_PathTarget::Guide(const Node* from) const {
    if (const NodeGraph::Guide* guide = FindGuide(from)) return guide->dir;
    return std::nullopt;
}

std::optional<float> ROOT_PathTarget::GuideDistance(const Node* from) const {
    if (const NodeGraph::Guide* guide = FindGuide(from)) return guide->distance;
    return std::nullopt;
}

engine::Vec3 ROOT_PathTarget::StandPosition() const {
    if (const Chair* chair = seat.Get()) return chair->GetTransform().Position();
    if (const Node* at = node.Get()) return at->GetTransform().Position();
    return GetTransform().Position();
}

std::vector<engine::SpriteRenderer*> ROOT_PathTarget::GetSpriteRenderersToBlink() const {
    if (!forceSpriteToBlink) return GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    std::vector<engine::SpriteRenderer*> listed;
    listed.reserve(forceSpriteRendererToBlink.size());
    for (const auto& sprite : forceSpriteRendererToBlink) listed.push_back(sprite.Get());
    return listed;
}

std::vector<engine::MeshRenderer*> ROOT_PathTarget::GetMeshRenderersToBlink() const {
    // The actor's mesh lives on this same object, so one look covers both.
    std::vector<engine::MeshRenderer*> meshes;
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) meshes.push_back(mesh);
    return meshes;
}

float ROOT_PathTarget::BlinkPhase(float t) {
    float u = std::fmod(std::max(t, 0.0f), 2.0f);
    if (u > 1) u = 2 - u;
    return u * u * (3 - 2 * u);
}

void ROOT_PathTarget::StartBlinking() {
    if (blinkRoutine_.IsRunning()) return;
    blink = true;
    blinkRoutine_ = StartRoutine(Blink());
}

engine::Routine ROOT_PathTarget::Blink() {
    blink = true;
    float t = 0;
    const std::vector<engine::MeshRenderer*> meshes = GetMeshRenderersToBlink();
    std::vector<engine::Weak<engine::SpriteRenderer>> sprites;
    std::vector<engine::Color> colours;
    for (engine::SpriteRenderer* sprite : GetSpriteRenderersToBlink()) {
        sprites.emplace_back(sprite);
        if (!sprite) {
            ROOT_DebugManager::Log("There is no 'SpriteRenderer' attached to the game object");
            continue;
        }
        colours.push_back(sprite->color);
    }
    std::vector<engine::Weak<engine::MeshRenderer>> meshRefs(meshes.begin(), meshes.end());
    std::vector<engine::Color> meshColours;
    for (engine::MeshRenderer* mesh : meshes) meshColours.push_back(mesh->color);

    while (blink) {
        const float h = BlinkPhase(t);
        t += GetWorld().GetTime().DeltaTime() * _blinkSpeed;
        const float dim = 1 - h * _blinkStrength;
        for (auto& ref : sprites)
            if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = {dim, dim, dim, sprite->color.a};
        // The fill phase brightens the mesh towards white.
        const float fill = std::clamp(h * _blinkStrength, 0.0f, 1.0f);
        for (size_t i = 0; i < meshRefs.size(); ++i)
            if (engine::MeshRenderer* mesh = meshRefs[i].Get())
                mesh->color = engine::Color::Lerp(meshColours[i], engine::Color::White(), fill);
        co_await engine::NextFrame{};
    }
    // Colours are given back by position, as they were taken.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (engine::SpriteRenderer* sprite = sprites[i].Get())
            sprite->color = i < colours.size() ? colours[i] : engine::Color::White();
    for (size_t i = 0; i < meshRefs.size(); ++i)
        if (engine::MeshRenderer* mesh = meshRefs[i].Get()) mesh->color = meshColours[i];
}

}  // namespace Root
