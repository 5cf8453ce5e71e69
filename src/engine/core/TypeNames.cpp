/*
 * Turns a runtime type into readable text through the C++ ABI demangler, falling back to the raw
 * name when demangling fails.
 */
#include "engine/core/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string UnqualifiedName(const std::type_info& type) {
    std::string name = DemangledName(type);
    // A "::" may belong to a template argument: cutting "a::Box<b::Item>" at the last one would
    // leave "Item>".
    if (name.find('<') != std::string::npos) return name;
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace engine
