#pragma once

#include "base/Ref.h"
#include "framework/sync/SyncObject.h"

#include <vector>

namespace velmor {

/// The readers that the synchronised lists of records have. No element is ever null.
template <class T>
class SyncList : public SyncObject {
public:
    int Count() const { return static_cast<int>(elements.size()); }
    /// Throws outside the list.
    const Ref<T>& operator[](int index) const { return elements.at(static_cast<size_t>(index)); }
    const std::vector<Ref<T>>& OriginalValues() const { return elements; }

    /// The first element for which `matches(const T&)` holds, or null.
    template <class Predicate>
    Ref<T> Find(Predicate matches) const
    {
        for (const Ref<T>& element : elements) {
            if (matches(*element))
                return element;
        }
        return {};
    }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

protected:
    /// Null stands for the empty list; a value of any other kind is not meant for a list.
    static bool IsList(const MsgValue& value) { return value.IsNull() || !value.AsObjects().empty(); }

    std::vector<Ref<T>> elements;
};

} // namespace velmor
