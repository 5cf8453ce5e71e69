// Every popup the sample content holds, in any scene or template, gives the player a way out
// they can see or press: a close or return button that is drawn, the back key, or its kind's own
// (a shown continue or accept button, a tap, a notice that goes by itself). A popup that shows
// none names itself in the failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/guidance/LastCustomerPopup.h"
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"
#include "screens/AchievementsMessagePopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "screens/ROOT_NavbarPopup.h"
#include "screens/ROOT_SaveChoicePopup.h"
#include "screens/ROOT_SummaryPopup.h"
#include "screens/TimelineRewardPopup.h"
#include "story/StoryTextPopup.h"
#include "ui/Button.h"
#include "ui/ContinuePopup.h"
#include "ui/Popup.h"

namespace fs = std::filesystem;

namespace popup_way_out {

const fs::path kData = GAME_TEST_DATA_DIR;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> out;
    if (!fs::is_directory(folder)) return out;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shown once the popup is: the button and everything between it and the popup switched on,
// and its picture, when it has one, not see-through.
bool ShownWithThePopup(const engine::Button& button, const engine::GameObject& popup) {
    const engine::GameObject* at = &button.GetGameObject();
    if (at != &popup && !at->IsChildOf(&popup)) return false;
    if (!button.Enabled()) return false;
    for (; at && at != &popup; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    if (const auto* image = button.GetGameObject().GetComponent<engine::Image>())
        if (!image->Enabled() || image->color.a <= 0.05f) return false;
    return true;
}

// Kinds whose way out is not a close button nor the back key. Each says how the player
// leaves it; where that is a button of the scene, the button must be there and shown.
std::string KindsOwnWayOut(Root::Popup& popup) {
    const engine::GameObject& object = popup.GetGameObject();
    auto shown = [&](const engine::Button* button, const std::string& what) {
        return button && ShownWithThePopup(*button, object) ? what + " " + button->GetGameObject().Name() : std::string();
    };
    // Continue presses on; the back key presses it too, once it shows.
    if (auto* summary = dynamic_cast<Root::ROOT_SummaryPopup*>(&popup)) return shown(summary->_buttonSuccContinue.Get(), "its continue button");
    if (auto* award = dynamic_cast<Root::TimelineRewardPopup*>(&popup)) return shown(award->_closeButton.Get(), "its close button");
    // The consent is asked before anything else: accepting is the way on.
    if (auto* privacy = dynamic_cast<Root::PrivacyPolicyPopup*>(&popup)) return shown(privacy->acceptButton.Get(), "its accept button");
    // Which save to keep is the player's to say: either choice closes it, the back key does not.
    if (auto* choice = dynamic_cast<Root::ROOT_SaveChoicePopup*>(&popup)) {
        std::string device = shown(choice->deviceButton.Get(), "its choice");
        return device.empty() ? shown(choice->cloudButton.Get(), "its choice") : device;
    }
    // Notices that go by themselves and take no press.
    if (dynamic_cast<Root::AchievementsMessagePopup*>(&popup) || dynamic_cast<TimeManagement::LastCustomerPopup*>(&popup) ||
        dynamic_cast<TimeManagement::TM_MinigameGameplayRewardPopup*>(&popup))
        return "a notice that closes by itself";
    // A tap anywhere goes on; a story line goes with the script's tap.
    if (dynamic_cast<Root::ContinuePopup*>(&popup) || dynamic_cast<Root::StoryTextPopup*>(&popup)) return "any tap";
    // The map's own bar: the back key goes on to the map, which leaves for the main menu.
    if (dynamic_cast<Root::ROOT_NavbarPopup*>(&popup)) return "the map's back key";
    return "";
}

// The popup's own way out, or "" when it shows none.
std::string WayOut(Root::Popup& popup) {
    const engine::GameObject& object = popup.GetGameObject();
    for (const auto& close : popup.closeButton)
        if (const engine::Button* button = close.Get(); button && ShownWithThePopup(*button, object))
            return "close button " + button->GetGameObject().Name();
    if (const engine::Button* button = popup._retrunBtn.Get(); button && ShownWithThePopup(*button, object))
        return "return button " + button->GetGameObject().Name();
    if (std::string own = KindsOwnWayOut(popup); !own.empty()) return own;
    // The back key, asked of the popup as the UI manager asks the newest open one.
    popup.isOpen = true;
    bool handled = false;
    popup.Escape(handled);
    if (handled) return "the back key";
    return "";
}

struct Found {
    std::string where;  // file and object path
    std::string kind;
    std::string way;
};

void PopupsUnder(engine::GameObject& object, std::vector<Root::Popup*>& out) {
    for (Root::Popup* popup : object.GetComponents<Root::Popup>()) out.push_back(popup);
    for (const auto& child : object.Children()) PopupsUnder(*child, out);
}

// Every popup under the built roots, with its way out.
void Collect(const std::vector<engine::GameObject*>& roots, const std::string& file, std::vector<Found>& out) {
    std::vector<Root::Popup*> popups;
    for (engine::GameObject* root : roots) PopupsUnder(*root, popups);
    for (Root::Popup* popup : popups)
        out.push_back({file + ": " + popup->GetGameObject().Path(), typeid(*popup).name(), WayOut(*popup)});
}

// The popups of one scene document, built (not started) in a world of their own.
std::vector<Found> PopupsOfScene(const nlohmann::json& doc, const std::string& file, const std::string& name) {
    std::vector<Found> found;
    engine::World world;
    engine::SceneFiles::Of(world).SetSceneFolder(kData / "scenes");
    engine::SceneFiles::Of(world).SetTemplateFolder(kData / "templates");
    engine::LogCapture log;
    // Built only: the objects' hooks would start the game itself.
    engine::Scene& scene = world.CreateScene(name);
    engine::SceneLoader::Build(world, scene, doc, file);
    std::vector<engine::GameObject*> roots;
    for (const auto& root : scene.RootObjects()) roots.push_back(root.get());
    Collect(roots, file, found);
    return found;
}

std::vector<Found> EveryPopupInTheData() {
    Root::RegisterCoreComponents();
    std::vector<Found> found;
    for (const fs::path& file : JsonFilesUnder(kData / "scenes")) {
        auto doc = nlohmann::json::parse(ReadText(file), nullptr, false);
        if (doc.is_discarded()) continue;  // ContentCheck reports it
        for (Found& f : PopupsOfScene(doc, fs::relative(file, kData).string(), file.stem().string())) found.push_back(std::move(f));
    }
    for (const fs::path& file : JsonFilesUnder(kData / "templates")) {
        engine::World world;
        engine::SceneFiles::Of(world).SetTemplateFolder(kData / "templates");
        engine::LogCapture log;
        if (engine::GameObject* root = engine::SceneLoader::InstantiateTemplate(world, file.stem().string()))
            Collect({root}, fs::relative(file, kData).string(), found);
    }
    return found;
}

TEST(PopupWayOut, EveryPopupInTheDataShowsAWayOut) {
    const std::vector<Found> popups = EveryPopupInTheData();
    ASSERT_FALSE(popups.empty());
    std::string missing, all;
    for (const Found& p : popups) {
        all += p.where + " (" + p.kind + "): " + (p.way.empty() ? "none" : p.way) + "\n";
        if (p.way.empty()) missing += p.where + " (" + p.kind + ")\n";
    }
    EXPECT_EQ(missing, "") << "popups with no way out:\n" << missing << "\nall popups:\n" << all;
}

// Small popups that show the check's cases: a close button counts only while it is shown,
// and a kind that refuses the back key needs a shown button.
TEST(PopupWayOut, ACloseButtonCountsOnlyWhenShownAndTheBackKeyOnlyWhenTaken) {
    Root::RegisterCoreComponents();
    auto popup = [](const std::string& type, bool buttonActive, const std::string& color) {
        nlohmann::json button = {{"name", "Close"}, {"active", buttonActive},
                                 {"components", {{{"type", "Image"}, {"color", color}}, {{"type", "Root.Button"}}}}};
        nlohmann::json own = {{"type", type}};
        if (type == "TimelineRewardPopup") own["_closeButton"] = {{"ref", "P/Close"}, {"component", "Root.Button"}};
        else own["closeButton"] = {{{"ref", "P/Close"}, {"component", "Root.Button"}}};
        return nlohmann::json{{"objects", {{{"name", "P"}, {"components", {own}}, {"children", {button}}}}}};
    };
    struct Case {
        const char* label;
        nlohmann::json doc;
        std::string way;
    };
    const std::vector<Case> cases = {
        {"a minigame's popup with its close button shown", popup("MinigamePopup", true, "#FFFFFFFF"), "close button Close"},
        {"its close button switched off", popup("MinigamePopup", false, "#FFFFFFFF"), ""},
        {"its close button see-through", popup("MinigamePopup", true, "#FFFFFF00"), ""},
        {"a plain popup takes the back key", popup("Popup", false, "#FFFFFFFF"), "the back key"},
        {"an award whose close button is off", popup("TimelineRewardPopup", false, "#FFFFFFFF"), ""},
        {"an award whose close button shows", popup("TimelineRewardPopup", true, "#FFFFFFFF"), "its close button Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<Found> found = PopupsOfScene(c.doc, "case.json", "case");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].way, c.way);
    }
}

}  // namespace popup_way_out
