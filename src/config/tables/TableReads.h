// Reads shared by the battle and hero rows: numbers from texts (a bad text is logged and read as 0), clamped list
// reads, derived copies.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/JCManager.h"
#include "engine/core/GlobalState.h"

namespace wendle::tables {

/// The registry's table of class `T`, kept for the process once the registry had one (global
/// state: a reset forgets it); while it has none, each call asks the registry again.
template <class T>
[[nodiscard]] std::shared_ptr<T> KeptTable() {
    struct Kept {
        std::shared_ptr<T> table;  // the registry's table, once it had one
    };
    Kept& kept = eng::Global<Kept>();
    if (!kept.table) {
        kept.table = JCManager::Instance()->GetConfig<T>();
    }
    return kept.table;
}

/// The 32-bit decimal integer of `text` (blanks around it and one sign allowed); 0 for an empty
/// text, and 0 with a warning naming `table`, `row` and `member` (never the text) for one that
/// is no such integer.
[[nodiscard]] int32_t IntOrZero(std::string_view text, std::string_view table, int32_t row, std::string_view member);

/// The 32-bit decimal integer of `text`, or false when it is none (nothing logged).
[[nodiscard]] bool TryInt(std::string_view text, int32_t& value);

/// `list[i]` with `i` clamped into the list (negative reads the first, past the end the last); 0 when empty.
/// `List` is a std::vector or a row's ConfigList.
template <class List, class T = typename List::value_type>
[[nodiscard]] T Clamped(const List& list, int64_t i) {
    if (list.empty()) {
        return T{};
    }
    if (i < 0) {
        return list.front();
    }
    return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : list.back();
}

/// `list[i]`, or 0 when `i` is outside the list.
template <class List, class T = typename List::value_type>
[[nodiscard]] T AtOrZero(const List& list, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

/// Fills `derived` with a copy of `source` when the source has values and `derived` has none
/// yet, so a second call changes nothing and a row without the source keeps a null member.
template <class List, class T>
void Derive(const List& source, std::shared_ptr<std::vector<T>>& derived) {
    if (!source.empty() && (!derived || derived->empty())) {
        derived = std::make_shared<std::vector<T>>(source.begin(), source.end());
    }
}

}  // namespace wendle::tables
