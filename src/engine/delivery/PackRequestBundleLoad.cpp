#include "engine/delivery/PackRequest.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"

// PackRequest's bundle loads, apart from the rest of the class so that the engine's users
// that never open a bundle from a pack do not link the bundle reader through it.
namespace engine {

std::shared_ptr<BundleLoadRequest> PackRequest::LoadBundleAsync(const std::string& bundleName) const {
    if (auto location = GetBundleLocation(bundleName)) return AssetBundle::LoadFromFileAsync(*location);
    // The load fails as a load of a file that is not there, with a path that says why.
    return AssetBundle::LoadFromFileAsync(std::filesystem::path("<" + bundleName + " is not in delivery pack " + packName_ + ">"));
}

}  // namespace engine
