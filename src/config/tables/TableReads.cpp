// Reads shared by the battle and hero rows.
#include "config/tables/TableReads.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace wendle::tables {
namespace {

// Turns config texts into 32-bit integers: TryInt trims blanks, handles the sign and demands that
// the whole text is a number, and IntOrZero adds the fallback to 0 with a warning.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool TryInt(std::string_view text, int32_t& value) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but no plus, so the plus is removed here. The check after it stops
    // "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    int32_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A number too large for 32 bits sets the error code; trailing characters, as in "12a", leave
    // end short of the text's end.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    // Written only on success, so a failed read leaves the caller's value as it was.
    value = parsed;
    return true;
}

int32_t IntOrZero(std::string_view text, std::string_view table, int32_t row, std::string_view member) {
    if (text.empty()) {
        return 0;
    }
    int32_t value = 0;
    if (TryInt(text, value)) {
        return value;
    }
    eng::Logger::Write(eng::LogType::Warning, std::string(table) + " row " + std::to_string(row) + ": " +
                                                  std::string(member) + " is no integer, read as 0");
    return 0;
}

}  // namespace wendle::tables
