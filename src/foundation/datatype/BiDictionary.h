// BiDictionary<T1, T2>: a one-to-one map that can be read in both directions.
#pragma once

#include <stdexcept>
#include <unordered_map>

namespace wendle {

/// The forward hash map from T1 to T2, plus a reverse map from T2 to T1 that the pair operations
/// (`Add`, `Remove`, `Clear`) keep in step. The forward map's own operations stay available and
/// act on the forward map alone.
template <class T1, class T2>
class BiDictionary : public std::unordered_map<T1, T2> {
public:
    using Forward = std::unordered_map<T1, T2>;

    /// Adds the pair both ways; when `item1` is already a forward key or `item2` a reverse key it
    /// raises std::invalid_argument and adds nothing to either map.
    void Add(const T1& item1, const T2& item2) {
        if (Forward::contains(item1) || _reverseMap.contains(item2)) {
            throw std::invalid_argument("BiDictionary already holds that key");
        }
        Forward::emplace(item1, item2);
        try {
            _reverseMap.emplace(item2, item1);
        } catch (...) {
            Forward::erase(item1);
            throw;
        }
    }
    /// Removes forward key `item1` and reverse key `item2`; absent keys are ignored and whether
    /// the two form a pair is not tested.
    void Remove(const T1& item1, const T2& item2) {
        Forward::erase(item1);
        _reverseMap.erase(item2);
    }
    /// Empties both maps.
    void Clear() {
        Forward::clear();
        _reverseMap.clear();
    }
    /// The T1 paired with `key`; an absent key raises std::out_of_range.
    [[nodiscard]] const T1& GetReversed(const T2& key) const { return _reverseMap.at(key); }
    /// True and the T1 paired with `key` in `value`, or false and the default value.
    bool TryGetValueReversed(const T2& key, T1& value) const {
        const auto found = _reverseMap.find(key);
        if (found == _reverseMap.end()) {
            value = T1{};
            return false;
        }
        value = found->second;
        return true;
    }

private:
    std::unordered_map<T2, T1> _reverseMap;  // T2 -> T1, kept in step by the pair operations
};

}  // namespace wendle
