/*
 * Makes type names readable with the C++ ABI demangler and cuts off the namespaces by scanning the
 * result.
 */
#include "engine/reflect/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last scope separator outside template arguments ends the namespaces.
    std::size_t start = 0;
    int depth = 0;
    // For "a::B<c::D>" the separator at 1 sets start to 3; the one inside the brackets is at depth
    // 1 and skipped, leaving "B<c::D>".
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full.compare(i, 2, "::") == 0) start = i + 2;
    }
    return full.substr(start);
}

}  // namespace engine
