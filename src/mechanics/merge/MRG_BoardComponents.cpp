/*
 * Registers the merge board's component types under their string names, with the fields that can
 * be set by name. Everything happens in one pass over the global registry, guarded so that a
 * repeated call changes nothing.
 */
#include "mechanics/merge/MRG_BoardComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/ClickableNode.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_InputManager.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"

namespace Merge {

void RegisterBoardComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The first type registered stands for the whole set: once it is found, everything below is
    // skipped. A new type therefore belongs after this check, and MRG_BoardManager must not be
    // registered elsewhere beforehand.
    if (r.Find("MRG_BoardManager")) return;
    // Base names the parent class, so the two fields listed here are just the ones added at this
    // level.
    r.Register<MRG_BoardManager>("MRG_BoardManager")
        .Base<Mechanics::BoardManager>()
        .Field("pieceTemplate", &MRG_BoardManager::pieceTemplate)
        .Field("backgroundTemplate", &MRG_BoardManager::backgroundTemplate);
    r.Register<MRG_IOManager>("MRG_IOManager")
        .Field("defaultSprite", &MRG_IOManager::defaultSprite)
        .Field("BorderSprite", &MRG_IOManager::BorderSprite)
        .Field("InvisibleSprite", &MRG_IOManager::InvisibleSprite)
        .Field("boardItemTextures", &MRG_IOManager::boardItemTextures);
    r.Register<MRG_MergeManager>("MRG_MergeManager");
    r.Register<MRG_MoveOnBoardManager>("MRG_MoveOnBoardManager");
    r.Register<MRG_MoveOnScreenManager>("MRG_MoveOnScreenManager");
    r.Register<MRG_InputManager>("MRG_InputManager");
    r.Register<MRG_FlyingManager>("MRG_FlyingManager");
    // The string is the field's public name and may differ from the member: "spriteRenderer" fills
    // _spriteRenderer. Renaming a member is harmless to data that uses the string, while changing
    // the string is not.
    r.Register<MRG_ClickableNode>("MRG_ClickableNode")
        .Base<Mechanics::ClickableNode>()
        .Field("spriteRenderer", &MRG_ClickableNode::_spriteRenderer)
        .Field("hourglassSprite", &MRG_ClickableNode::_hourglassSprite)
        .Field("bubbleSprite", &MRG_ClickableNode::_bubbleSprite)
        .Field("lockedObjectText", &MRG_ClickableNode::_lockedObjectText)
        .Field("acceleration", &MRG_ClickableNode::_acceleration)
        .Field("ScreenVelocity", &MRG_ClickableNode::ScreenVelocity)
        .Field("clickdelay", &MRG_ClickableNode::clickdelay)
        .Field("isActive", &MRG_ClickableNode::isActive)
        .Field("AnimatorControllerBase", &MRG_ClickableNode::AnimatorControllerBase)
        .Field("AnimatorControllerCustom", &MRG_ClickableNode::AnimatorControllerCustom);
    // Registered without a Base call, so the entry declares the wand's text field alone.
    r.Register<ClickableNode_Wand>("ClickableNode_Wand").Field("energyWandText", &ClickableNode_Wand::_energyWandText);
}

}  // namespace Merge
