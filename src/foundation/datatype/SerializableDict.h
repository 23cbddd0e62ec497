// A hash dictionary that an object store can save as two parallel lists of keys and values.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace wendle {

/// Raised when the stored key list repeats a key.
class SerializableDictError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `std::unordered_map<K, V>` whose contents travel through `_keys` and `_values` (filled by
/// OnBeforeSerialize, read back by OnAfterDeserialize).
template <class K, class V>
class SerializableDict : public std::unordered_map<K, V> {
public:
    std::optional<std::vector<K>> _keys;    ///< stored keys; nothing when the store had none
    std::optional<std::vector<V>> _values;  ///< stored values, pairwise with the keys

    /// Fills both lists with every pair, in the dictionary's enumeration order.
    void OnBeforeSerialize() {
        _keys.emplace();
        _values.emplace();
        _keys->reserve(this->size());
        _values->reserve(this->size());
        for (const auto& [k, v] : *this) {
            _keys->push_back(k);
            _values->push_back(v);
        }
    }
    /// With both lists present: the dictionary becomes their first min(keys, values) pairs,
    /// then both lists are emptied. A repeated key raises SerializableDictError (the pairs
    /// before it are kept, the lists stay as they were).
    void OnAfterDeserialize() {
        if (!_keys || !_values) {
            return;
        }
        this->clear();
        const size_t n = std::min(_keys->size(), _values->size());
        for (size_t i = 0; i < n; ++i) {
            if (!this->emplace((*_keys)[i], (*_values)[i]).second) {
                throw SerializableDictError("SerializableDict: stored key " + std::to_string(i) +
                                            " repeats an earlier key");
            }
        }
        _keys->clear();
        _values->clear();
    }
};

}  // namespace wendle
