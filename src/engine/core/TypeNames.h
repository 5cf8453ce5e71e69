#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// "Root::TimelineEventACT": the C++ type as written, with its namespaces. Messages and logs
// show this, never the compiler's mangled form.
std::string DemangledName(const std::type_info& type);
// "TimelineEventACT": the demangled name without its namespaces (templates keep theirs).
std::string UnqualifiedName(const std::type_info& type);

}  // namespace engine
