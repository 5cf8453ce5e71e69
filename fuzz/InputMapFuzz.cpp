// The input map (data/input/input_map.json), read and then asked for every name it defines.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/input/InputMap.h"
#include "engine/core/World.h"

namespace {

// The action and axis names of the file, to ask the map for; unread names never fail a query.
std::vector<std::string> NamesUnder(const nlohmann::json& doc, const char* key) {
    std::vector<std::string> names{"Unknown"};
    if (!doc.is_object()) return names;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_object()) return names;
    for (auto& [name, value] : it->items()) names.push_back(name);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const std::filesystem::path file = fuzz::Scratch() / "input" / "input_map.json";
    fuzz::WriteInput(file, data, size);

    engine::World world;
    engine::InputMap& map = world.Module<engine::InputMap>();
    // False means some binding was not understood; the game goes on with the rest, and so does this.
    map.Load(file);
    const nlohmann::json doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    const std::vector<std::string> actions = NamesUnder(doc, "actions");
    const std::vector<std::string> axes = NamesUnder(doc, "axes");
    for (const engine::InputMap::Player& player : map.Players()) {
        (void)map.GetPlayer(player.Id());
        (void)map.GetPlayer(player.Name());
        (void)player.HasController();
        for (const std::string& action : actions) {
            (void)player.GetButton(action);
            (void)player.GetButtonDown(action);
            (void)player.GetButtonUp(action);
        }
        for (const std::string& axis : axes) (void)player.GetAxis(axis);
    }
    return 0;
}
