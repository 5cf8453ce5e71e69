/*
 * Turns a JSON description of players, actions and axes into lookup tables, then answers each
 * player's button and axis queries by reading Input through them. LoadJson fills the tables. A
 * query then finds a name's bindings, directly or through a kept Ref, and passes them to Button or
 * Axis, which read just the devices that player has. LoadJson also raises version_, and that is
 * how a kept Ref learns that its pointer belongs to an older load. Pointers to players, bindings
 * and axes lead into the tables, so they hold only until the next LoadJson.
 */
#include "engine/input/InputMap.h"

#include <algorithm>
#include <cctype>

#include <cmath>
#include <type_traits>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/core/World.h"

namespace engine {

// The world's serial fills the upper 32 bits and loads count up in the lower ones. Serial 3 starts
// at 12884901888 and its first load makes that 12884901889, so a map that happens to sit at the
// address of an earlier world's map still has a different version.
InputMap::InputMap(World& world) : input_(Input::Of(world)), version_(world.Serial() << 32) {}

InputMap& InputMap::Of(World& world) {
    // Has to be asked before Module, because afterwards the map exists and a first use looks like
    // any later one. A load that fails here is not tried again by later calls.
    bool fresh = world.FindModule<InputMap>() == nullptr;
    InputMap& map = world.Module<InputMap>();
    if (fresh) map.Load(Paths::Of(world).DataFolder() / "input" / "input_map.json");
    return map;
}

bool InputMap::Load(const std::filesystem::path& file) {
    JsonReader in(file.string());
    auto doc = in.Read(file);
    // Without a document LoadJson is not reached, so the tables and version_ stay as they were and
    // kept refs remain valid.
    if (!doc) return false;
    return LoadJson(*doc, file.string());
}

// The first known member decides the kind, in the order tested below: an object with both "key"
// and "axis" is read as a key. A code below zero means the name is unknown. On false, b may be
// half filled, and ParseBindings drops it.
bool InputMap::ParseBinding(const nlohmann::json& j, Binding& b, JsonReader& in, const std::string& at) {
    if (!j.is_object()) {
        in.Error(at, "a binding is an object, got " + JsonFile::Preview(j));
        return false;
    }
    // Both names must be known. ["Left", "Right"] puts Left's code in a and Right's in b, the
    // order Axis relies on when it subtracts a from b. Callers check that the member exists first,
    // since indexing a const json needs the key to be there.
    auto pair = [&](const char* k, int (*code)(std::string_view)) {
        const nlohmann::json& names = j[k];
        if (!names.is_array() || names.size() != 2 || !names[0].is_string() || !names[1].is_string()) return false;
        b.a = code(names[0].get<std::string>());
        b.b = code(names[1].get<std::string>());
        return b.a >= 0 && b.b >= 0;
    };
    bool ok = false;
    if (j.contains("key")) {
        b.kind = Binding::Kind::Key;
        b.a = Input::KeyCode(in.String(j, "key", at));
        ok = b.a >= 0;
    } else if (j.contains("button")) {
        b.kind = Binding::Kind::Button;
        b.a = Input::ControllerButtonCode(in.String(j, "button", at));
        ok = b.a >= 0;
    } else if (j.contains("keys")) {
        b.kind = Binding::Kind::Keys;
        ok = pair("keys", &Input::KeyCode);
    } else if (j.contains("buttons")) {
        b.kind = Binding::Kind::Buttons;
        ok = pair("buttons", &Input::ControllerButtonCode);
    } else if (j.contains("axis")) {
        b.kind = Binding::Kind::Axis;
        b.a = Input::ControllerAxisCode(in.String(j, "axis", at));
        b.invert = in.Bool(j, "invert", false, at);
        ok = b.a >= 0;
    } else if (j.contains("mouse")) {
        const std::string m = in.String(j, "mouse", at);
        // One member covers two kinds, each with its own numbering: 1 is the right button for
        // Mouse but the y movement for MouseAxis. Button and Axis switch on the kind before they
        // use the number.
        if (m == "left" || m == "right" || m == "middle") {
            b.kind = Binding::Kind::Mouse;
            b.a = m == "left" ? 0 : m == "right" ? 1 : 2;
            ok = true;
        } else if (m == "x" || m == "y" || m == "wheel") {
            b.kind = Binding::Kind::MouseAxis;
            b.a = m == "x" ? 0 : m == "y" ? 1 : 2;
            b.invert = in.Bool(j, "invert", false, at);
            ok = true;
        }
    }
    if (!ok) in.Error(at, "binding " + JsonFile::Preview(j) + " is not understood");
    return ok;
}

std::vector<InputMap::Binding> InputMap::ParseBindings(const nlohmann::json& list, JsonReader& in, const std::string& at) {
    std::vector<Binding> bindings;
    if (!list.is_array()) {
        in.Error(at, "expects a list of bindings, got " + JsonFile::Preview(list));
        return bindings;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Binding b{};
        // The index counts entries of the document, not accepted bindings, so a report about
        // "/actions/Submit/1" points at the second entry even when the first was dropped.
        if (ParseBinding(list[i], b, in, at + "/" + std::to_string(i))) bindings.push_back(b);
    }
    return bindings;
}

// The old tables are emptied before the document is looked at, so a document that is not an object
// leaves a map without players, actions or axes.
bool InputMap::LoadJson(const nlohmann::json& doc, const std::string& label) {
    players_.clear();
    actions_.clear();
    axes_.clear();
    // Raised before any early return: the nodes that kept refs point to are gone by now, and only
    // a changed version makes Resolve look them up again.
    ++version_;
    JsonReader in(label);
    if (!doc.is_object()) {
        in.Error("", "an input map is an object, got " + JsonFile::Preview(doc));
        return false;
    }
    const nlohmann::json& players = in.List(doc, "players", "");
    for (size_t i = 0; i < players.size(); ++i) {
        const std::string at = "/players/" + std::to_string(i);
        const nlohmann::json& p = players[i];
        if (!p.is_object()) {
            in.Error(at, "a player is an object, got " + JsonFile::Preview(p));
            continue;
        }
        Player player;
        player.map_ = this;
        // The default is the number of players accepted so far, so a skipped entry uses up no id.
        // Equal ids are not refused; GetPlayer returns the first.
        player.id_ = in.Int(p, "id", static_cast<int>(players_.size()), at);
        player.name_ = in.String(p, "name", at);
        if (player.name_.empty()) player.name_ = "Player" + std::to_string(player.id_);
        player.keyboard_ = in.Bool(p, "keyboard", false, at);
        player.mouse_ = in.Bool(p, "mouse", false, at);
        player.controller_ = in.Int(p, "controller", -1, at);
        players_.push_back(player);
    }
    // Each action and axis is known even when none of its bindings could be read.
    for (auto& [name, list] : in.Object(doc, "actions", "").items())
        actions_[name] = ParseBindings(list, in, "/actions/" + name);
    for (auto& [name, def] : in.Object(doc, "axes", "").items()) {
        const std::string at = "/axes/" + name;
        AxisDef& axis = axes_[name];
        if (!def.is_object()) {
            in.Error(at, "an axis is an object, got " + JsonFile::Preview(def));
            continue;
        }
        axis.deadZone = in.Number(def, "deadZone", 0.0f, at);
        // Missing "bindings" are not an error: the axis is known, has nothing to read and gives 0.
        if (auto b = def.find("bindings"); b != def.end()) axis.bindings = ParseBindings(*b, in, at + "/bindings");
    }
    for (auto& p : players_) p.map_ = this;
    return in.Errors() == 0;
}

// The result points into players_, so callers must ask again after a load.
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

std::string InputMap::FindAction(std::string_view name) const {
    if (actions_.count(name)) return std::string(name);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string found;
    for (const auto& [action, bindings] : actions_) {
        // Sizes are compared first because this form of std::equal reads as many characters from
        // name as action has, and would run past a shorter name.
        if (action.size() != name.size() ||
            !std::equal(action.begin(), action.end(), name.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
            continue;
        // A second match makes the name ambiguous. With both "Back" and "back" in the map, "BACK"
        // gives an empty string, while "back" was already settled by the exact lookup above.
        if (!found.empty()) return {};
        found = action;
    }
    return found;
}

std::vector<int> InputMap::ActionKeys(std::string_view action) const {
    std::vector<int> keys;
    auto it = actions_.find(action);
    if (it == actions_.end()) return keys;
    for (const Binding& b : it->second)
        if (b.kind == Binding::Kind::Key) keys.push_back(b.a);
    return keys;
}

void InputMap::ReportUnknown(const std::string& what) const {
    // insert tells whether the text is new, so a query repeated every frame logs it once. Loads do
    // not empty the set.
    if (reported_.insert(what).second) Log::Error(what);
}

// Turns a player's slot into the id Input uses, or -1. With controllers connected at ids 1 and 3,
// slot 1 passes over id 1 and returns 3; once id 1 is unplugged only slot 0 is left, and it means
// id 3.
int InputMap::ControllerId(const Player& p) const {
    if (p.controller_ < 0 || p.controller_ >= input_.ControllerCount()) return -1;
    // The n-th connected controller, counted without making the list (asked per binding).
    for (int id = 0, seen = 0; id < Input::kMaxControllers; ++id)
        if (input_.ControllerConnected(id) && seen++ == p.controller_) return id;
    return -1;
}

const std::vector<InputMap::Binding>* InputMap::FindBindings(std::string_view action, bool report) const {
    auto it = actions_.find(action);
    if (it != actions_.end()) return &it->second;
    if (report) ReportUnknown("Unknown input action '" + std::string(action) + "'");
    return nullptr;
}

const InputMap::AxisDef* InputMap::FindAxis(std::string_view axis) const {
    auto it = axes_.find(axis);
    if (it != axes_.end()) return &it->second;
    ReportUnknown("Unknown input axis '" + std::string(axis) + "'");
    return nullptr;
}

// A new Ref has a null map_, so its first read does a lookup. A miss is kept as well: found_ stays
// null without another lookup or report until the next load, even if the first read was a quiet
// one. The report flag affects actions only, as FindAxis has no quiet form.
template <class Def>
const Def* InputMap::Resolve(const Ref<Def>& ref, bool report) const {
    if (ref.map_ != this || ref.version_ != version_) {
        // The maps' nodes stay where they are until the next load.
        if constexpr (std::is_same_v<Def, AxisDef>) ref.found_ = FindAxis(ref.name_);
        else ref.found_ = FindBindings(ref.name_, report);
        ref.map_ = this;
        ref.version_ = version_;
    }
    return ref.found_;
}

// One matching binding is enough, and each is judged alone: with Return and the left mouse button
// bound, releasing Return counts as Up although the mouse button is still held. Null bindings,
// from an unknown name, read as not pressed.
bool InputMap::Button(const Player& p, const std::vector<Binding>* bindings, Edge edge) const {
    if (!bindings || input_.ButtonsQuiet()) return false;
    const int pad = ControllerId(p);
    for (const Binding& b : *bindings) {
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
            // Pairs and axes are accepted in an action's list when it is parsed, but they never
            // press it.
            default: break;
        }
        if (hit) return true;
    }
    return false;
}

// The binding furthest from zero wins; values are not added up. A stick at 0.4 and a held left key
// at -1 give -1.
float InputMap::Axis(const Player& p, const AxisDef* axis) const {
    if (!axis) return 0;
    const int pad = ControllerId(p);
    float best = 0;
    auto consider = [&](float v) {
        // The comparison is strict, so of two equally strong values the earlier binding stays: -1
        // from the keys is not replaced by +1 from the buttons listed after them.
        if (std::fabs(v) > std::fabs(best)) best = v;
    };
    for (const Binding& b : axis->bindings) {
        switch (b.kind) {
            case Binding::Kind::Keys:
                // Right alone gives 1, left alone -1, and both together cancel to 0. With no key
                // held the pair would give 0 anyway, which consider ignores, so skipping the reads
                // changes nothing.
                if (p.keyboard_ && input_.AnyKeyHeld()) consider((input_.GetKey(b.b) ? 1.0f : 0.0f) - (input_.GetKey(b.a) ? 1.0f : 0.0f));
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
                    // The dead zone cuts off without rescaling: at 0.25 a value of 0.25 becomes 0
                    // and 0.26 stays 0.26. It applies to controller axes only.
                    if (std::fabs(v) <= axis->deadZone) v = 0;
                    consider(b.invert ? -v : v);
                }
                break;
            case Binding::Kind::MouseAxis:
                if (p.mouse_) {
                    // Mouse values are not limited to the range of keys, so a movement of 12
                    // outweighs a full key press of 1.
                    float v = b.a == 0 ? input_.MouseDelta().x : b.a == 1 ? input_.MouseDelta().y : input_.MouseScroll().y;
                    consider(b.invert ? -v : v);
                }
                break;
            default: break;
        }
    }
    return best;
}

// Each query hands the player's own device settings to the map through map_, which LoadJson sets
// and which is not checked here. The string_view forms look the name up on every call; the Ref
// forms do so once a load.
bool InputMap::Player::GetButton(std::string_view a) const { return map_->Button(*this, map_->FindBindings(a), Edge::Held); }
bool InputMap::Player::GetButtonDown(std::string_view a) const { return map_->Button(*this, map_->FindBindings(a), Edge::Down); }
bool InputMap::Player::GetButtonUp(std::string_view a) const { return map_->Button(*this, map_->FindBindings(a), Edge::Up); }
float InputMap::Player::GetAxis(std::string_view a) const { return map_->Axis(*this, map_->FindAxis(a)); }
bool InputMap::Player::GetButton(const ActionRef& a) const { return map_->Button(*this, map_->Resolve(a), Edge::Held); }
bool InputMap::Player::GetButtonDown(const ActionRef& a) const { return map_->Button(*this, map_->Resolve(a), Edge::Down); }
bool InputMap::Player::GetButtonUp(const ActionRef& a) const { return map_->Button(*this, map_->Resolve(a), Edge::Up); }
float InputMap::Player::GetAxis(const AxisRef& a) const { return map_->Axis(*this, map_->Resolve(a)); }
// Compares the pointer, not the list: an action whose bindings all failed to parse still counts as
// present.
bool InputMap::Player::HasAction(const ActionRef& a) const { return map_->Resolve(a, false) != nullptr; }
bool InputMap::Player::HasController() const { return map_->ControllerId(*this) >= 0; }

}  // namespace engine
