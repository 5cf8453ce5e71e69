#pragma once
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// Told the name of an object the base scene lacks.
using MissingObject = std::function<void(const std::string& name)>;

// The object of that name in a list of scene objects; an empty object when there is none.
inline nlohmann::json NamedObject(const nlohmann::json& list, const std::string& name, const MissingObject& missing) {
    for (const nlohmann::json& o : list)
        if (o.value("name", "") == name) return o;
    if (missing) missing(name);
    return nlohmann::json::object();
}

// The base scene's summary objects (dataFolder/scenes/base.json) with what they point at: the
// camera, the hub and the UI manager (its summary popup and dim only), the popup layer
// holding the dim and the popup, and the summary manager. withFlights adds the reward templates
// and the flying canvas above the popups, which the rewards' flights need.
inline nlohmann::json SummaryScene(const std::string& dataFolder, const MissingObject& missing = {}, bool withFlights = false) {
    std::ifstream file(dataFolder + "/scenes/base.json");
    const nlohmann::json base = nlohmann::json::parse(file);
    const nlohmann::json& objects = base["objects"];
    auto named = [&missing](const nlohmann::json& list, const std::string& name) { return NamedObject(list, name, missing); };
    const nlohmann::json mainManager = named(objects, "MainManager");
    nlohmann::json ui;
    for (const nlohmann::json& c : mainManager["components"])
        if (c["type"] == "ROOT_UIManager") {
            ui = {{"type", "ROOT_UIManager"}, {"summaryPopup", c["summaryPopup"]}, {"popupDim", c["popupDim"]}};
            if (withFlights) ui["flyingCanvasOnTop"] = c["flyingCanvasOnTop"];
        }
    nlohmann::json canvas = named(objects, "UICanvas");
    nlohmann::json popups = named(canvas["children"], "Popups");
    const nlohmann::json dim = named(popups["children"], "PopupDim");
    const nlohmann::json summary = named(popups["children"], "SummaryPopup");
    popups["children"] = nlohmann::json::array({dim, summary});
    if (withFlights)
        canvas["children"] = nlohmann::json::array(
            {named(canvas["children"], "RewardTemplates"), popups, named(canvas["children"], "FlyingCanvasOnTop")});
    else
        canvas["children"] = nlohmann::json::array({popups});
    nlohmann::json main = nlohmann::json::object();
    main["name"] = "MainManager";
    main["components"] = nlohmann::json::array({nlohmann::json{{"type", "ROOT_EventManager"}}, ui});
    nlohmann::json scene = nlohmann::json::object();
    scene["objects"] = nlohmann::json::array({named(objects, "Main Camera"), main, canvas, named(objects, "SummaryManager")});
    return scene;
}

}  // namespace testsupport
