// One loaded asset file: its location in the package, its short name and its bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/fwd.h"

namespace eng {

/// An asset as a package hands it out. Immutable once loaded and shared by everyone who
/// holds it, so a caller may keep it beyond the request that loaded it.
class Asset {
public:
    Asset(std::string location, std::string bytes);

    /// The location it was loaded from, e.g. "Assets/Configs/building.json".
    [[nodiscard]] const std::string& Location() const { return location_; }
    /// File name without folder and extension, e.g. "building".
    [[nodiscard]] const std::string& Name() const { return name_; }
    /// The raw bytes of the file.
    [[nodiscard]] std::string_view Bytes() const { return bytes_; }
    /// The bytes read as (UTF-8) text; the same bytes as `Bytes`.
    [[nodiscard]] const std::string& Text() const { return bytes_; }
    [[nodiscard]] size_t Size() const { return bytes_.size(); }

    /// The short name of a location: what follows the last "/", up to its last ".".
    [[nodiscard]] static std::string NameOf(std::string_view location);

private:
    std::string location_;  // location in the package
    std::string name_;      // derived short name
    std::string bytes_;     // file contents
};

}  // namespace eng
