// Reading the integers that config rows keep as display texts.
#include "config/tables/TableText.h"

#include <optional>

#include "engine/core/Log.h"
#include "foundation/text/AsciiText.h"

namespace wendle {

// Parses one config text as an integer and separates two kinds of missing value: an empty text is
// normal and silently gives the caller's default, while an unreadable one gives 0 and an error in
// the log.
int32_t TableTextInt(std::string_view text, int32_t whenEmpty, std::string_view table, int64_t row,
                     std::string_view member) {
    if (text.empty()) {
        return whenEmpty;
    }
    if (std::optional<int32_t> v = ParseAsciiInt<int32_t>(text)) {
        return *v;
    }
    eng::Logger::Write(eng::LogType::Error, std::string(table) + " row " + std::to_string(row) + ": " +
                                                std::string(member) + ": not a 32-bit decimal integer, read as 0");
    return 0;
}

}  // namespace wendle
