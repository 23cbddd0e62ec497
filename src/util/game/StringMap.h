// The process-wide table that turns texts into small integer keys and back, for components that hold plain values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Keys start at 1 and are handed out in the order texts are first seen; 0 never stands for a
/// text, and nothing is removed, so a key stays valid for the process. Main thread only.
class StringMap : public Singleton<StringMap>, public AutoCreateSingletonAttribute {
public:
    /// The key of `value`; a new text gets the number of texts so far plus 1.
    int32_t GetKey(std::string_view value);
    /// The text of `key`; the empty text, with a logged error naming the key, for a key no text has.
    [[nodiscard]] std::string GetValue(int32_t key) const;
    /// The number of texts with a key.
    [[nodiscard]] size_t Count() const { return key2String_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> key2String_;  // the design's `__key2String`: the text of key k at k - 1
    std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> hashMap_;  // `__hashMap`: text to key
};

/// `Extension.GetStringMapKey` (the `Extension` name is taken by the member display helpers):
/// StringMap::GetKey on the process's table.
int32_t GetStringMapKey(std::string_view str);
/// `Extension.GetStringMapValue`: StringMap::GetValue on the process's table.
[[nodiscard]] std::string GetStringMapValue(int32_t key);

}  // namespace wendle
