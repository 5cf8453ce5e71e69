#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class AssetBundle;

// A template tree read from a bundle: its name, the parsed node, and the bundle that holds
// it (kept alive by the handle). Empty when the template was missing; Node() is null too
// once its bundle was unloaded together with its loaded objects. SceneLoader::Instantiate
// builds it.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::shared_ptr<const nlohmann::json> node, std::shared_ptr<const AssetBundle> bundle);

    const std::string& Name() const { return name_; }
    const nlohmann::json* Node() const;
    const std::shared_ptr<const AssetBundle>& Bundle() const { return bundle_; }
    bool Empty() const { return Node() == nullptr; }
    explicit operator bool() const { return !Empty(); }

private:
    std::string name_;
    std::shared_ptr<const nlohmann::json> node_;
    std::shared_ptr<const AssetBundle> bundle_;
};

}  // namespace engine
