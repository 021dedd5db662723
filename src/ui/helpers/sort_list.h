#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace marivole {

/// A list that keeps its items in ascending order.
template <class T>
class SortList {
public:
    /// An item goes before those equal to it.
    void Add(T item) {
        const auto place = std::ranges::lower_bound(_items, item);
        _items.insert(place, std::move(item));
    }
    bool Contains(const T& item) const { return std::ranges::binary_search(_items, item); }

    const std::vector<T>& items() const { return _items; }

private:
    std::vector<T> _items;
};

}  // namespace marivole
