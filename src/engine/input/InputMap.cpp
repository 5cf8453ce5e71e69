#include "engine/input/InputMap.h"

#include <cmath>
#include <fstream>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"

namespace engine {

InputMap::InputMap(World& world) : world_(world), input_(Input::Of(world)) {}

InputMap& InputMap::Of(World& world) {
    bool fresh = world.FindModule<InputMap>() == nullptr;
    InputMap& map = world.Module<InputMap>();
    if (fresh) map.Load(Paths::DataFolder() / "input" / "input_map.json");
    return map;
}

bool InputMap::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Input map '" + file.string() + "' could not be read");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Input map '" + file.string() + "' is not valid JSON");
        return false;
    }
    return LoadJson(doc, file.string());
}

bool InputMap::ParseBinding(const nlohmann::json& j, Binding& b, const std::string& where) {
    auto str = [&](const char* k) { return j.contains(k) && j[k].is_string() ? j[k].get<std::string>() : std::string(); };
    auto pair = [&](const char* k, int (*code)(std::string_view)) {
        if (!j[k].is_array() || j[k].size() != 2 || !j[k][0].is_string() || !j[k][1].is_string()) return false;
        b.a = code(j[k][0].get<std::string>());
        b.b = code(j[k][1].get<std::string>());
        return b.a >= 0 && b.b >= 0;
    };
    bool ok = false;
    if (!j.is_object()) {
    } else if (j.contains("key")) {
        b.kind = Binding::Kind::Key;
        b.a = Input::KeyCode(str("key"));
        ok = b.a >= 0;
    } else if (j.contains("button")) {
        b.kind = Binding::Kind::Button;
        b.a = Input::ControllerButtonCode(str("button"));
        ok = b.a >= 0;
    } else if (j.contains("keys")) {
        b.kind = Binding::Kind::Keys;
        ok = pair("keys", &Input::KeyCode);
    } else if (j.contains("buttons")) {
        b.kind = Binding::Kind::Buttons;
        ok = pair("buttons", &Input::ControllerButtonCode);
    } else if (j.contains("axis")) {
        b.kind = Binding::Kind::Axis;
        b.a = Input::ControllerAxisCode(str("axis"));
        b.invert = j.value("invert", false);
        ok = b.a >= 0;
    } else if (j.contains("mouse")) {
        std::string m = str("mouse");
        if (m == "left" || m == "right" || m == "middle") {
            b.kind = Binding::Kind::Mouse;
            b.a = m == "left" ? 0 : m == "right" ? 1 : 2;
            ok = true;
        } else if (m == "x" || m == "y" || m == "wheel") {
            b.kind = Binding::Kind::MouseAxis;
            b.a = m == "x" ? 0 : m == "y" ? 1 : 2;
            b.invert = j.value("invert", false);
            ok = true;
        }
    }
    if (!ok) Log::Error(where + ": binding " + j.dump() + " is not understood");
    return ok;
}

bool InputMap::LoadJson(const nlohmann::json& doc, const std::string& label) {
    players_.clear();
    actions_.clear();
    axes_.clear();
    bool ok = true;
    const nlohmann::json players = doc.value("players", nlohmann::json::array());
    const nlohmann::json actions = doc.value("actions", nlohmann::json::object());
    const nlohmann::json axes = doc.value("axes", nlohmann::json::object());
    for (auto& p : players) {
        Player player;
        player.map_ = this;
        player.id_ = p.value("id", static_cast<int>(players_.size()));
        player.name_ = p.value("name", "Player" + std::to_string(player.id_));
        player.keyboard_ = p.value("keyboard", false);
        player.mouse_ = p.value("mouse", false);
        player.controller_ = p.value("controller", -1);
        players_.push_back(player);
    }
    for (auto& [name, list] : actions.items()) {
        std::vector<Binding> bindings;
        for (auto& j : list) {
            Binding b{};
            if (ParseBinding(j, b, label + ": action '" + name + "'")) bindings.push_back(b);
            else ok = false;
        }
        actions_[name] = std::move(bindings);
    }
    for (auto& [name, def] : axes.items()) {
        AxisDef axis;
        axis.deadZone = def.value("deadZone", 0.0f);
        const nlohmann::json bindings = def.value("bindings", nlohmann::json::array());
        for (auto& j : bindings) {
            Binding b{};
            if (ParseBinding(j, b, label + ": axis '" + name + "'")) axis.bindings.push_back(b);
            else ok = false;
        }
        axes_[name] = std::move(axis);
    }
    for (auto& p : players_) p.map_ = this;
    return ok;
}

InputMap::Player* InputMap::GetPlayer(int id) {
    for (auto& p : players_)
        if (p.id_ == id) return &p;
    return nullptr;
}

InputMap::Player* InputMap::GetPlayer(std::string_view name) {
    for (auto& p : players_)
        if (p.name_ == name) return &p;
    return nullptr;
}

Event<int>& InputMap::ControllerConnected() { return input_.controllerConnected; }
Event<int>& InputMap::ControllerDisconnected() { return input_.controllerDisconnected; }

void InputMap::ReportUnknown(const std::string& what) const {
    if (reported_.insert(what).second) Log::Error(what);
}

int InputMap::ControllerId(const Player& p) const {
    if (p.controller_ < 0) return -1;
    auto ids = input_.Controllers();
    return p.controller_ < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(p.controller_)] : -1;
}

bool InputMap::Button(const Player& p, std::string_view action, Edge edge) const {
    auto it = actions_.find(action);
    if (it == actions_.end()) {
        ReportUnknown("Unknown input action '" + std::string(action) + "'");
        return false;
    }
    const int pad = ControllerId(p);
    for (const Binding& b : it->second) {
        bool hit = false;
        switch (b.kind) {
            case Binding::Kind::Key:
                if (p.keyboard_) hit = edge == Edge::Held ? input_.GetKey(b.a) : edge == Edge::Down ? input_.GetKeyDown(b.a) : input_.GetKeyUp(b.a);
                break;
            case Binding::Kind::Mouse:
                if (p.mouse_) hit = edge == Edge::Held ? input_.GetMouseButton(b.a) : edge == Edge::Down ? input_.GetMouseButtonDown(b.a) : input_.GetMouseButtonUp(b.a);
                break;
            case Binding::Kind::Button:
                if (pad >= 0) {
                    hit = edge == Edge::Held ? input_.GetControllerButton(pad, b.a)
                          : edge == Edge::Down ? input_.GetControllerButtonDown(pad, b.a) : input_.GetControllerButtonUp(pad, b.a);
                }
                break;
            default: break;
        }
        if (hit) return true;
    }
    return false;
}

float InputMap::Axis(const Player& p, std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        ReportUnknown("Unknown input axis '" + std::string(name) + "'");
        return 0;
    }
    const int pad = ControllerId(p);
    float best = 0;
    auto consider = [&](float v) {
        if (std::fabs(v) > std::fabs(best)) best = v;
    };
    for (const Binding& b : it->second.bindings) {
        switch (b.kind) {
            case Binding::Kind::Keys:
                if (p.keyboard_) consider((input_.GetKey(b.b) ? 1.0f : 0.0f) - (input_.GetKey(b.a) ? 1.0f : 0.0f));
                break;
            case Binding::Kind::Buttons:
                if (pad >= 0)
                    consider((input_.GetControllerButton(pad, b.b) ? 1.0f : 0.0f) - (input_.GetControllerButton(pad, b.a) ? 1.0f : 0.0f));
                break;
            case Binding::Kind::Axis:
                if (pad >= 0) {
                    float v = input_.GetControllerAxis(pad, b.a);
                    // SDL's y axes grow downwards; ours grow upwards.
                    if (b.a == SDL_CONTROLLER_AXIS_LEFTY || b.a == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
                    if (std::fabs(v) <= it->second.deadZone) v = 0;
                    consider(b.invert ? -v : v);
                }
                break;
            case Binding::Kind::MouseAxis:
                if (p.mouse_) {
                    float v = b.a == 0 ? input_.MouseDelta().x : b.a == 1 ? input_.MouseDelta().y : input_.MouseScroll().y;
                    consider(b.invert ? -v : v);
                }
                break;
            default: break;
        }
    }
    return best;
}

bool InputMap::Player::GetButton(std::string_view a) const { return map_->Button(*this, a, Edge::Held); }
bool InputMap::Player::GetButtonDown(std::string_view a) const { return map_->Button(*this, a, Edge::Down); }
bool InputMap::Player::GetButtonUp(std::string_view a) const { return map_->Button(*this, a, Edge::Up); }
float InputMap::Player::GetAxis(std::string_view a) const { return map_->Axis(*this, a); }
bool InputMap::Player::HasController() const { return map_->ControllerId(*this) >= 0; }

}  // namespace engine
