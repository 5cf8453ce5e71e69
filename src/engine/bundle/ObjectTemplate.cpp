#include "engine/bundle/ObjectTemplate.h"

#include "engine/bundle/AssetBundle.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, std::shared_ptr<const nlohmann::json> node,
                               std::shared_ptr<const AssetBundle> bundle)
    : name_(std::move(name)), node_(std::move(node)), bundle_(std::move(bundle)) {}

const nlohmann::json* ObjectTemplate::Node() const {
    // A bundle unloaded with its objects takes its templates along, held or not.
    if (!node_ || (bundle_ && bundle_->DroppedLoadedObjects())) return nullptr;
    return node_.get();
}

}  // namespace engine
