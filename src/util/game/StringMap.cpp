// Interning texts as keys in first-use order, and reading them back.
#include "util/game/StringMap.h"

#include "util/log/DebugLogger.h"

namespace wendle {

int32_t StringMap::GetKey(std::string_view value) {
    if (auto it = hashMap_.find(value); it != hashMap_.end()) {
        return it->second;
    }
    const auto key = static_cast<int32_t>(key2String_.size() + 1);
    key2String_.emplace_back(value);
    hashMap_.emplace(std::string(value), key);
    return key;
}

std::string StringMap::GetValue(int32_t key) const {
    if (key < 1 || static_cast<size_t>(key) > key2String_.size()) {
        DebugLogger::LogError("StringMap: no text has the key " + std::to_string(key));
        return {};
    }
    return key2String_[static_cast<size_t>(key) - 1];
}

int32_t GetStringMapKey(std::string_view str) { return StringMap::Instance()->GetKey(str); }

std::string GetStringMapValue(int32_t key) { return StringMap::Instance()->GetValue(key); }

}  // namespace wendle
