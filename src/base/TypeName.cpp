/*
 * Turns a type's mangled name into the readable one, without this program's namespace.
 */
#include "base/TypeName.h"

#include "base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace velmor {

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc and returns null on failure; the raw name then stands
    // in.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Replace(name ? name.get() : type.name(), "velmor::", "");
}

} // namespace velmor
