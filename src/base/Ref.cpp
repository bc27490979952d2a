/*
 * Throws the exception for a null reference, naming the type in readable form.
 */
#include "base/Ref.h"

#include "base/TypeName.h"

#include <stdexcept>

namespace velmor {

void ThrowNullRef(const std::type_info& refType)
{
    throw std::logic_error("Use of a null " + TypeName(refType));
}

} // namespace velmor
