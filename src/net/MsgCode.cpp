// Text keys of result codes.
#include "net/MsgCode.h"

namespace wendle {

// Maps result codes to localization keys through one table, built on the first call and shared
// from then on. LocalKey reports whether a code has an entry, and TipKey builds on it so that a
// code without one still gets a key.
const eng::OrderedMap<int32_t, std::string_view>& MsgCode::ERROR_LOCAL() {
    static const eng::OrderedMap<int32_t, std::string_view> table = {
        {4004, "union_24_limit"},
        {4005, "union_worship6"},
        {4006, "union_aid8"},
        {4007, "union_aid9"},
        {4011, "union_password_invalid"},
        {4020, "name_already_exists"},
        {4023, "union_city_build_tip1"},
        {1006, "tiger_limit"},
        {4030, "oreswar_addtime_out"},
        {4033, "reinforce_already_full"},
        {1044, "input_out_length"},
        {1058, "change_name_is_have"},
        {1004, "pay_not_enough"},
        {1029, "illegal_words"},
        {4036, "union_message_4"},
        {1061, "herocard_text_1"},
        {4039, "union_worship7"},
    };
    return table;
}

std::optional<std::string_view> MsgCode::LocalKey(int32_t code) {
    if (const std::string_view* key = ERROR_LOCAL().Find(code)) {
        return *key;
    }
    return std::nullopt;
}

// Code 4020 gives "name_already_exists", while 4008 has no entry and gives "error_tips_4008".
std::string MsgCode::TipKey(int32_t code) {
    if (auto key = LocalKey(code)) {
        return std::string(*key);
    }
    return "error_tips_" + std::to_string(code);
}

}  // namespace wendle
