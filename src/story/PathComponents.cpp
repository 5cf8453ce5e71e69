/*
 * Enters the path and toggle components in the global component registry, tying each type to its
 * name and its settable members to field names. The strings are what scene data refers to, so a
 * C++ member can be renamed freely, while a changed string no longer matches scenes written with
 * the old one.
 */
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/CameraMovement.h"
#include "story/Chair.h"
#include "story/Node.h"
#include "story/NodeGraph.h"
#include "story/ObjectTogglable.h"
#include "story/PathWalker.h"
#include "story/ROOT_Movement.h"
#include "story/ROOT_PathTarget.h"
#include "story/SimpleTogglable.h"
#include "story/StoryComponents.h"
#include "story/StoryGrid.h"
#include "story/Togglable.h"

namespace Root {

void RegisterPathComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Node>("Node")
        // "type" names the component in scene files, so the node kind is written "nodeType".
        .Field("nodeType", &Node::type)
        .Field("_neighbours", &Node::_neighbours);
    // No fields: the edges and guide trees are built from the nodes below it in Init.
    r.Register<NodeGraph>("NodeGraph");
    r.Register<Chair>("Chair").Field("direction", &Chair::direction).Field("dishRenderer", &Chair::dishRenderer);
    r.Register<ROOT_PathTarget>("ROOT_PathTarget")
        .Field("node", &ROOT_PathTarget::node)
        .Field("workDirection", &ROOT_PathTarget::workDirection)
        .Field("seat", &ROOT_PathTarget::seat)
        .Field("defaultAnimation", &ROOT_PathTarget::defaultAnimation)
        .Field("forceSpriteToBlink", &ROOT_PathTarget::forceSpriteToBlink)
        .Field("forceSpriteRendererToBlink", &ROOT_PathTarget::forceSpriteRendererToBlink)
        .Field("_blinkSpeed", &ROOT_PathTarget::_blinkSpeed)
        .Field("_blinkStrength", &ROOT_PathTarget::_blinkStrength);
    // A ratio of 0 works as 1. The speeds are read on each GoTo, so a change counts from the next
    // leg.
    r.Register<ROOT_Movement>("ROOT_Movement")
        .Field("animationToMovementRatio", &ROOT_Movement::animationToMovementRatio)
        .Field("gameplaySpeed", &ROOT_Movement::gameplaySpeed)
        .Field("storySpeed", &ROOT_Movement::storySpeed);
    // No fields here either: nodes and targets are given through SetNodes, SetInitTarget and
    // WalkTo.
    r.Register<PathWalker>("PathWalker");
    r.Register<StoryGrid>("StoryGrid").Field("mat", &StoryGrid::mat);
    r.Register<CameraMovement>("CameraMovement");

    // The two kinds below name Togglable as their base and list only the member they add.
    r.Register<Togglable>("Togglable").Field("state", &Togglable::state);
    r.Register<SimpleTogglable>("SimpleTogglable").Base<Togglable>().Field("initState", &SimpleTogglable::initState);
    r.Register<ObjectTogglable>("ObjectTogglable").Base<Togglable>().Field("objectsToToggle", &ObjectTogglable::objectsToToggle);
}

}  // namespace Root
