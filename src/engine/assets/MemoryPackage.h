// A package held in memory, for tests: bundles and bytes added by code.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Package.h"

namespace eng {

/// Assets given as bytes. `Add` puts a location into a bundle (made on first use); adding a
/// location again replaces its bytes. `Remove` keeps the location listed but its bytes
/// gone, to stand for an unreadable file.
class MemoryPackage final : public Package {
public:
    explicit MemoryPackage(std::string name);

    /// Adds (or replaces) the asset at `location` in `bundle`; false when the location is
    /// unsafe or already belongs to another bundle.
    bool Add(std::string_view bundle, std::string_view location, std::string bytes);
    /// Forgets the bytes of a location (reads of it then fail).
    void Remove(std::string_view location);

protected:
    Result<std::string> ReadAsset(const std::string& location) override;

private:
    std::unordered_map<std::string, std::string> bytes_;  // location -> contents
};

}  // namespace eng
