#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments' noise and namespaces: keep the last scope of the outer name.
    const auto angle = name.find('<');
    const auto cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (cut != std::string::npos) name = name.substr(cut + 2);
    return name;
}

}  // namespace engine
