// ABAsset: one asset inside an asset bundle (bundle name and asset name), usable as a hash-map key.
#pragma once

#include <cstddef>
#include <string>

namespace wendle {

/// Names one asset of one bundle. A missing name is the empty text.
class ABAsset {
public:
    /// Both names missing; no suffix is added.
    ABAsset() = default;
    /// Both names, then FixVariant.
    ABAsset(std::string abName, std::string abRes);

    std::string ABName;  ///< bundle name, ending in ".ab" once built through the two-name constructor
    std::string ABRes;   ///< asset name inside the bundle

    /// Appends ".ab" to a bundle name that is set and does not end with it.
    void FixVariant();
    /// Both names equal to the other's (ordinal).
    [[nodiscard]] bool Equals(const ABAsset& other) const { return ABName == other.ABName && ABRes == other.ABRes; }
    [[nodiscard]] bool operator==(const ABAsset& other) const { return Equals(other); }

    /// Equality and hash of assets for hash maps: the hash is the bundle name's alone, so the
    /// assets of one bundle share a bucket and are told apart by their asset names.
    ///   std::unordered_map<ABAsset, V, ABAsset::Comparer, ABAsset::Comparer>
    struct Comparer {
        [[nodiscard]] bool Equals(const ABAsset& x, const ABAsset& y) const { return x.Equals(y); }
        [[nodiscard]] size_t GetHashCode(const ABAsset& obj) const;
        [[nodiscard]] bool operator()(const ABAsset& x, const ABAsset& y) const { return Equals(x, y); }
        [[nodiscard]] size_t operator()(const ABAsset& obj) const { return GetHashCode(obj); }
    };
};

}  // namespace wendle
