// Text placeholders filled from a value tree, and the placement of a scene object in hundredths.
#include "config/legacy/MainExtensionMethods.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

std::string MainExtensionMethods::Replace(std::string_view str, const Data* values) {
    if (!values || str.empty()) {
        return std::string();
    }
    std::string text(str);
    std::vector<std::string> keys;
    if (!values->getKeys(keys)) {
        return text;
    }
    for (const std::string& key : keys) {
        const std::string pattern = "#" + key + "#";
        const std::string with = values->getString(key);
        // Searching on from behind each replacement, so a value holding the pattern never loops.
        for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + with.size())) {
            text.replace(at, pattern.size(), with);
        }
    }
    return text;
}

void MainExtensionMethods::SetPosition(eng::SceneObject* go, float x, float y) {
    if (go) {
        go->transform().SetLocalPosition(eng::Vector3(x / 100.0f, y / 100.0f, 0.0f));
    }
}

}  // namespace wendle
