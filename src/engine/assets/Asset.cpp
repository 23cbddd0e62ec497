// One loaded asset file.
#include "engine/assets/Asset.h"

namespace eng {

Asset::Asset(std::string location, std::string bytes)
    : location_(std::move(location)), name_(NameOf(location_)), bytes_(std::move(bytes)) {}

std::string Asset::NameOf(std::string_view location) {
    size_t slash = location.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? location : location.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    // A leading dot is part of the name (".hidden"), not an extension.
    if (dot != std::string_view::npos && dot > 0) {
        file = file.substr(0, dot);
    }
    return std::string(file);
}

}  // namespace eng
