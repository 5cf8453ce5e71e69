#pragma once
#include <filesystem>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/TextHash.h"

namespace engine {

class Input;
class JsonReader;
class World;

// Named actions and axes for players, loaded from data (input/input_map.json):
// {"players": [{"id": 0, "name": "Player0", "keyboard": true, "mouse": true, "controller": 0}],
//  "actions": {"Submit": [{"key": "Return"}, {"mouse": "left"}, {"button": "a"}]},
//  "axes": {"Move Horizontal": {"deadZone": 0.25, "bindings": [{"keys": ["Left", "Right"]},
//           {"buttons": ["dpleft", "dpright"]}, {"axis": "leftx", "invert": false}, {"mouse": "x"}]}}}
// A player reads the keyboard and mouse when it says so, and the controller in the given
// slot (the n-th connected). An unknown action or axis name is reported once and reads as
// not pressed.
class InputMap {
    struct Binding;
    struct AxisDef;

    // A name a caller asks for every frame, found in the map once and kept: found again only
    // when it is read through another map or after this one's bindings were loaded anew.
    template <class Def>
    class Ref {
    public:
        Ref() = default;
        explicit Ref(std::string name) : name_(std::move(name)) {}
        const std::string& Name() const { return name_; }

    private:
        friend class InputMap;
        std::string name_;
        mutable const InputMap* map_ = nullptr;
        mutable uint64_t version_ = 0;
        mutable const Def* found_ = nullptr;  // null: the map has no such name
    };

public:
    using ActionRef = Ref<std::vector<Binding>>;
    using AxisRef = Ref<AxisDef>;

    explicit InputMap(World& world);
    // Loads data/input/input_map.json on first use.
    static InputMap& Of(World& world);

    // False after a report when anything in the map is wrong; what is right still loads.
    bool Load(const std::filesystem::path& file);
    bool LoadJson(const nlohmann::json& doc, const std::string& label);

    class Player {
    public:
        int Id() const { return id_; }
        const std::string& Name() const { return name_; }
        bool GetButton(std::string_view action) const;
        bool GetButtonDown(std::string_view action) const;
        bool GetButtonUp(std::string_view action) const;
        float GetAxis(std::string_view axis) const;
        // The same, for names kept by callers that ask every frame.
        bool GetButton(const ActionRef& action) const;
        bool GetButtonDown(const ActionRef& action) const;
        bool GetButtonUp(const ActionRef& action) const;
        float GetAxis(const AxisRef& axis) const;
        // Whether the map has the action, asked without reporting it unknown.
        bool HasAction(const ActionRef& action) const;
        // Whether this player reads a connected controller.
        bool HasController() const;
        int ControllerSlot() const { return controller_; }
        // The mouse as this player's controller: position in screen pixels, buttons.
        bool UsesMouse() const { return mouse_; }

    private:
        friend class InputMap;
        const InputMap* map_ = nullptr;
        int id_ = 0;
        std::string name_;
        bool keyboard_ = false, mouse_ = false;
        int controller_ = -1;
    };

    Player* GetPlayer(int id);
    Player* GetPlayer(std::string_view name);
    const std::vector<Player>& Players() const { return players_; }
    bool HasAction(std::string_view name) const { return actions_.count(std::string(name)) > 0; }
    bool HasAxis(std::string_view name) const { return axes_.count(std::string(name)) > 0; }
    // The action's name as the map spells it: the exact name, else the one name that matches
    // ignoring case ("back" finds "Back"); empty when none or more than one match.
    std::string FindAction(std::string_view name) const;
    // Key codes bound to an action, in binding order (single keys only).
    std::vector<int> ActionKeys(std::string_view action) const;

    // Forwarded from the input module: controller slot ids.
    Event<int>& ControllerConnected();
    Event<int>& ControllerDisconnected();

private:
    struct Binding {
        enum class Kind { Key, Mouse, Button, Keys, Buttons, Axis, MouseAxis } kind;
        int a = -1, b = -1;  // codes; for pairs negative then positive
        bool invert = false;
    };
    struct AxisDef {
        float deadZone = 0;
        std::vector<Binding> bindings;
    };
    enum class Edge { Held, Down, Up };
    // Null (after a report) for a name the map does not have.
    const std::vector<Binding>* FindBindings(std::string_view action, bool report = true) const;
    const AxisDef* FindAxis(std::string_view axis) const;
    // A kept name is reported unknown when it is found (once a load), unless asked quietly.
    template <class Def>
    const Def* Resolve(const Ref<Def>& ref, bool report = true) const;
    bool Button(const Player& p, const std::vector<Binding>* bindings, Edge edge) const;
    float Axis(const Player& p, const AxisDef* axis) const;
    static bool ParseBinding(const nlohmann::json& j, Binding& out, JsonReader& in, const std::string& at);
    static std::vector<Binding> ParseBindings(const nlohmann::json& list, JsonReader& in, const std::string& at);
    int ControllerId(const Player& p) const;
    void ReportUnknown(const std::string& what) const;

    Input& input_;
    std::vector<Player> players_;
    // Looked up by name several times a frame: hashed, and found by a string_view as it is.
    TextMap<std::vector<Binding>> actions_;
    TextMap<AxisDef> axes_;
    // Counts loads, above the world's serial: a kept name found in an older load, or in the
    // map of a world gone before, is found again.
    uint64_t version_ = 0;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
