/*
 * Replaces a list's values from whichever kind of array a message value holds, converting numbers
 * to the element type. A null value empties the list, while an empty array leaves it as it was.
 */
#include "framework/sync/SyncArrayPrimive.h"

#include <algorithm>

namespace velmor {
namespace {

// An array of another kind reads as empty here, and so changes nothing.
template <class Values, class Element>
void ReplaceUnlessEmpty(Values& values, std::span<const Element> elements)
{
    if (!elements.empty())
        values.assign(elements.begin(), elements.end());
}

} // namespace

template <class T>
SyncArrayPrimive<T>::SyncArrayPrimive() = default;

template <class T>
SyncArrayPrimive<T>::SyncArrayPrimive(int size) : values(static_cast<size_t>(size))
{
}

template <class T>
SyncArrayPrimive<T>::~SyncArrayPrimive() = default;

template <class T>
void SyncArrayPrimive<T>::Sync(const MsgValue& value)
{
    SyncObject::Sync(value);
    if (value.IsNull()) {
        values.clear();
    } else if constexpr (std::is_integral_v<T>) {
        // At most one of the three finds elements: for an array of ints, the shorts and longs read
        // as empty and leave the result alone.
        ReplaceUnlessEmpty(values, value.AsShorts());
        ReplaceUnlessEmpty(values, value.AsInts());
        ReplaceUnlessEmpty(values, value.AsLongs());
    } else {
        ReplaceUnlessEmpty(values, value.AsStrings());
    }
}

template <class T>
void SyncArrayPrimive<T>::Set(int index, T value)
{
    // An index of -1 converts to the largest size_t, so at() throws for negative indices just as
    // for those past the end.
    values.at(static_cast<size_t>(index)) = std::move(value);
}

template <class T>
bool SyncArrayPrimive<T>::Contains(const T& value) const
{
    return std::ranges::find(values, value) != values.end();
}

// These match the extern declarations in the header; another element type would need its own line
// in both places.
template class SyncArrayPrimive<int>;
template class SyncArrayPrimive<int64_t>;
template class SyncArrayPrimive<std::string>;

} // namespace velmor
