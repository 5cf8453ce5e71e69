/*
 * Puts the merge screens' components into the engine's global registry, each under a type name and
 * with the names of the fields that stored data may fill. A type with a base names it, so the
 * base's fields come along and the base has to be registered earlier. The codec at the top serves
 * the piece templates listed in MRG_UIConfig, turning each entry into a JSON object and back.
 */
#include "mechanics/merge/MRG_ScreenComponents.h"

#include "engine/anim/Animator.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Notification.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "mechanics/merge/MRG_BriefingManager.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_DiaryButton.h"
#include "mechanics/merge/MRG_DiaryItemPanel.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_DiaryPopup.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_LevelButton.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "mechanics/merge/MRG_TabToggle.h"
#include "mechanics/merge/MRG_UIConfig.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "screens/AwardIcon.h"
#include "screens/ScreenComponents.h"
#include "ui/Popup.h"
#include "ui/UiComponents.h"

namespace engine {

// A piece template entry as an object of its three fields; one left out keeps its default.
template <>
struct FieldCodec<Merge::ClickableNodePrefab> {
    // Reads what it can and reports the rest: a bad field does not stop the loop, so v can be
    // partly filled when the result is false. For {"PieceId": "a", "SearchBy": 2} PieceId becomes
    // "a", SearchBy keeps its value, one error is logged and false comes back. Only a value that
    // is no object is given up at once.
    static bool Read(const nlohmann::json& j, Merge::ClickableNodePrefab& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects {\"PieceId\": .., \"SearchBy\": 0 or 1, \"Template\": ..}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = true;
        for (auto& [key, x] : j.items()) {
            if ((key == "PieceId" || key == "Template") && x.is_string()) {
                (key == "PieceId" ? v.PieceId : v.Template) = x.get<std::string>();
            } else if (key == "SearchBy" && x.is_number_integer() && (x.get<int>() == 0 || x.get<int>() == 1)) {
                // The JSON library counts 1.0 as a float, not an integer, so a SearchBy written
                // that way ends in the error branch.
                v.SearchBy = static_cast<Merge::ClickableNodePrefabType>(x.get<int>());
            } else {
                // Unknown keys land here too, so a misspelt field name is reported instead of
                // being silently skipped.
                ctx.Error("piece template field " + key + " does not read: " + JsonFile::Preview(x));
                ok = false;
            }
        }
        // An empty object is valid: the loop does not run and v keeps what it held.
        return ok;
    }
    // Writes all three fields, defaults included. The enum goes out as its number because Read
    // accepts no name for it; a new enum value needs the check in Read widened as well, or saved
    // data will not load again.
    static nlohmann::json Write(const Merge::ClickableNodePrefab& v, SaveContext&) {
        return {{"PieceId", v.PieceId}, {"SearchBy", static_cast<int>(v.SearchBy)}, {"Template", v.Template}};
    }
};

}  // namespace engine

namespace Merge {

void RegisterScreenComponents() {
    // The HUD's bases first: a type takes its base's fields when it is registered.
    Root::RegisterHudComponents();
    // MRG_DiaryPopup names Root::Popup as its base further down, so the popup types come before
    // it.
    Root::RegisterPopupComponents();
    auto& r = engine::ComponentRegistry::Global();
    // MRG_HUD stands for the whole batch: once it is found, a repeated call returns before it
    // registers any type below a second time.
    if (r.Find("MRG_HUD")) return;
    // The string is the name used in stored data, the pointer is the member it fills. Renaming a
    // member is free as long as the string stays; changing the string cuts the link to data
    // already saved under it.
    r.Register<MRG_ItemDescription>("MRG_ItemDescription")
        .Field("DescriptionText", &MRG_ItemDescription::DescriptionText)
        .Field("ArrowButton", &MRG_ItemDescription::ArrowButton)
        .Field("RemoveButton", &MRG_ItemDescription::RemoveButton)
        .Field("Animator", &MRG_ItemDescription::Animator);
    r.Register<MRG_DiaryButton>("MRG_DiaryButton")
        .Field("DiaryButton", &MRG_DiaryButton::DiaryButton)
        .Field("DiaryButtonNotification", &MRG_DiaryButton::DiaryButtonNotification);
    // Stored name and member differ for the diary button: the data says "MRG_DiaryButton", the
    // member is DiaryButton.
    r.Register<MRG_HUD>("MRG_HUD")
        .Base<Root::ROOT_ScoreBased_HUD>()
        .Field("levelId", &MRG_HUD::levelId)
        .Field("hintButton", &MRG_HUD::hintButton)
        .Field("shopButton", &MRG_HUD::shopButton)
        .Field("_itemDescription", &MRG_HUD::_itemDescription)
        .Field("SettingsButton", &MRG_HUD::SettingsButton)
        .Field("MainHudObjective", &MRG_HUD::MainHudObjective)
        .Field("SideHudObjective1", &MRG_HUD::SideHudObjective1)
        .Field("SideHudObjective2", &MRG_HUD::SideHudObjective2)
        .Field("SideHudObjective3", &MRG_HUD::SideHudObjective3)
        .Field("_objectiveDescription", &MRG_HUD::_objectiveDescription)
        .Field("MRG_DiaryButton", &MRG_HUD::DiaryButton)
        .Field("CoinCounter", &MRG_HUD::CoinCounter);
    // Adds no fields of its own; what can be stored for it comes from BaseIngameMenu.
    r.Register<MRG_IngameMenu>("MRG_IngameMenu").Base<Mechanics::BaseIngameMenu>();
    r.Register<MRG_DiaryItemPanel>("MRG_DiaryItemPanel")
        .Field("ItemName", &MRG_DiaryItemPanel::ItemName)
        .Field("ItemDescription", &MRG_DiaryItemPanel::ItemDescription)
        .Field("LockedImage", &MRG_DiaryItemPanel::LockedImage)
        .Field("UnlockedImage", &MRG_DiaryItemPanel::UnlockedImage)
        .Field("VisibleImage", &MRG_DiaryItemPanel::VisibleImage)
        .Field("ItemImage", &MRG_DiaryItemPanel::ItemImage)
        .Field("ArrowImage", &MRG_DiaryItemPanel::ArrowImage)
        .Field("Button", &MRG_DiaryItemPanel::Button);
    // DiaryItemPanels is not registered, since AddDiaryItemPanel fills it at run time.
    r.Register<MRG_TabContent>("MRG_TabContent")
        .Field("ScrollRect", &MRG_TabContent::ScrollRect)
        .Field("ContentHorizontalLayoutGroup", &MRG_TabContent::ContentHorizontalLayoutGroup)
        .Field("RectTransform", &MRG_TabContent::RectTransform)
        .Field("diaryItemPanelPrefab", &MRG_TabContent::diaryItemPanelPrefab);
    // TabContent and Toggle are the pair that OnFieldsLoaded ties together, so both must carry a
    // value from the data for the tab to switch its page.
    r.Register<MRG_TabToggle>("MRG_TabToggle")
        .Field("TabContent", &MRG_TabToggle::TabContent)
        .Field("Toggle", &MRG_TabToggle::Toggle)
        .Field("TabLabel", &MRG_TabToggle::TabLabel)
        .Field("RectTransform", &MRG_TabToggle::RectTransform)
        .Field("Notification", &MRG_TabToggle::Notification)
        .Field("RectTransformNotification", &MRG_TabToggle::RectTransformNotification);
    r.Register<MRG_DiaryPopup>("MRG_DiaryPopup")
        .Base<Root::Popup>()
        .Field("TabContentPrefab", &MRG_DiaryPopup::TabContentPrefab)
        .Field("TabPrefab", &MRG_DiaryPopup::TabPrefab)
        .Field("TabHorizontalLayoutGroup", &MRG_DiaryPopup::TabHorizontalLayoutGroup)
        .Field("TabToggleGroup", &MRG_DiaryPopup::TabToggleGroup)
        .Field("ScrollRect", &MRG_DiaryPopup::ScrollRect)
        .Field("leftButton", &MRG_DiaryPopup::leftButton)
        .Field("rightButton", &MRG_DiaryPopup::rightButton)
        .Field("leftButtonNotification", &MRG_DiaryPopup::leftButtonNotification)
        .Field("rightButtonNotification", &MRG_DiaryPopup::rightButtonNotification)
        .Field("buttonScrollValue", &MRG_DiaryPopup::buttonScrollValue)
        .Field("TabAlphaValue", &MRG_DiaryPopup::TabAlphaValue);
    // For an inherited member, &MRG_UIManager::_levelButton has the type of a pointer into the
    // base class. The cast turns it into a pointer into MRG_UIManager, the class being registered.
    r.Register<MRG_UIManager>("MRG_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> MRG_UIManager::*>(&MRG_UIManager::_levelButton))
        .Field("_diaryPopup", &MRG_UIManager::_diaryPopup)
        .Field("_mrgIngameMenu", &MRG_UIManager::_mrgIngameMenu);
    // The cast serves the same end as for _levelButton above. The remaining fields come from
    // ROOT_LevelButton.
    r.Register<MRG_LevelButton>("MRG_LevelButton").Base<Root::ROOT_LevelButton>()
        .Field("bonuses", static_cast<std::vector<engine::Weak<Root::AwardIcon>> MRG_LevelButton::*>(&MRG_LevelButton::bonuses));
    // This type and the next have no stored fields; registering the bare name is enough for data
    // to refer to them.
    r.Register<MRG_BriefingManager>("MRG_BriefingManager");
    r.Register<MRG_DiaryManager>("MRG_DiaryManager");
    // The entries of clickableNodePrefabs are read and written by the ClickableNodePrefab codec
    // above. C++ wants such a specialisation declared before its first use, so it has to stay
    // ahead of this function.
    r.Register<MRG_UIConfig>("MRG_UIConfig")
        .Field("clickableNodePrefabs", &MRG_UIConfig::clickableNodePrefabs)
        .Field("_clickableNode", &MRG_UIConfig::_clickableNode);
}

}  // namespace Merge
