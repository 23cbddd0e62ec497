// A map that keeps its keys in insertion order, as the server's and the config tables' JSON objects do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace eng {

/// Key -> value map that iterates in insertion order. Assigning an existing key replaces its
/// value in place, so a repeated JSON member keeps the first one's position. Small maps are
/// searched linearly; an index is built once the map grows past a few entries.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& [k, v] : items) {
            (*this)[k] = v;
        }
    }

    [[nodiscard]] size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.clear();
    }
    void reserve(size_t n) {
        items_.reserve(n);
        if (n > kLinearLimit && index_.size() < n * 2) {
            Reindex();
        }
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    /// The value of `key`, added (default-constructed) at the end when the key is new.
    V& operator[](const K& key) { return FindOrAdd(key); }
    /// As operator[], for any key form that compares equal to K and hashes as K does (a
    /// std::string_view for text keys): no K is built unless the key is new.
    template <class Q>
    V& FindOrAdd(const Q& key) {
        if (!index_.empty()) {
            // One probe: the empty slot that ends a miss is where a new key goes.
            const size_t mask = index_.size() - 1;
            size_t s = Slot(key);
            for (;; s = (s + 1) & mask) {
                const uint32_t pos = index_[s];
                if (pos == 0) {
                    break;
                }
                if (items_[pos - 1].first == key) {
                    return items_[pos - 1].second;
                }
            }
            if ((items_.size() + 1) * 2 <= index_.size()) {
                EmplaceNew(key);
                index_[s] = static_cast<uint32_t>(items_.size());
                return items_.back().second;
            }
        } else if (const size_t i = IndexOf(key); i != kNone) {
            return items_[i].second;
        }
        EmplaceNew(key);
        return Indexed();
    }
    /// Sets the value of `key`: an existing key keeps its position.
    V& InsertOrAssign(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        return Append(key, std::move(value));
    }
    /// The value of `key`, or null.
    [[nodiscard]] V* Find(const K& key) {
        const size_t i = IndexOf(key);
        return i == kNone ? nullptr : &items_[i].second;
    }
    [[nodiscard]] const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    [[nodiscard]] bool Contains(const K& key) const { return IndexOf(key) != kNone; }
    /// Copies the value of `key` into `out`; false (and `out` untouched) when absent.
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    /// Removes `key`; the others keep their order. False when absent.
    bool Remove(const K& key) {
        const size_t i = IndexOf(key);
        if (i == kNone) {
            return false;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        index_.clear();
        if (items_.size() > kLinearLimit) {
            Reindex();
        }
        return true;
    }
    /// Entry i in insertion order.
    [[nodiscard]] const value_type& At(size_t i) const { return items_[i]; }
    [[nodiscard]] value_type& At(size_t i) { return items_[i]; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kLinearLimit = 8;

    // The index is an open-addressed table of positions (1 + index into items_, 0 = empty),
    // at most half full, so a map of any size allocates only its two arrays.
    template <class Q>
    size_t Slot(const Q& key) const {
        return std::hash<Q>{}(key)*size_t{0x9E3779B97F4A7C15ull} >> shift_;
    }

    template <class Q>
    size_t IndexOf(const Q& key) const {
        if (index_.empty()) {
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].first == key) {
                    return i;
                }
            }
            return kNone;
        }
        const size_t mask = index_.size() - 1;
        for (size_t s = Slot(key);; s = (s + 1) & mask) {
            const uint32_t pos = index_[s];
            if (pos == 0) {
                return kNone;
            }
            if (items_[pos - 1].first == key) {
                return pos - 1;
            }
        }
    }
    // A new entry's value is made in its place (a row of a table is large: no temporary moved in).
    template <class Q>
    void EmplaceNew(const Q& key) {
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    }
    V& Append(const K& key, V value) {
        items_.emplace_back(key, std::move(value));
        return Indexed();
    }
    /// Takes the entry just added into the index.
    V& Indexed() {
        if (!index_.empty() && items_.size() * 2 <= index_.size()) {
            Insert(items_.size() - 1);
        } else if (items_.size() > kLinearLimit) {
            Reindex();
        }
        return items_.back().second;
    }
    void Insert(size_t position) {
        const size_t mask = index_.size() - 1;
        size_t s = Slot(items_[position].first);
        while (index_[s] != 0) {
            s = (s + 1) & mask;
        }
        index_[s] = static_cast<uint32_t>(position + 1);
    }
    void Reindex() {
        size_t size = 16;
        shift_ = 64 - 4;
        while (size < items_.capacity() * 2 || size < items_.size() * 2) {
            size *= 2;
            --shift_;
        }
        index_.assign(size, 0);
        for (size_t i = 0; i < items_.size(); ++i) {
            Insert(i);
        }
    }

    std::vector<value_type> items_;  ///< entries in insertion order
    std::vector<uint32_t> index_;    ///< positions by key hash, once the map is large; empty before
    unsigned shift_ = 60;            ///< 64 - log2(index_.size())
};

}  // namespace eng
