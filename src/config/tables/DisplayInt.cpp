// Display texts read as integers, a bad text logged and read as 0.
#include "config/tables/DisplayInt.h"

#include "config/ConfigFormatError.h"
#include "engine/core/Log.h"

namespace wendle {

int32_t DisplayInt(std::string_view text, std::string_view table, int64_t row, std::string_view member,
                   int32_t absent) {
    if (text.empty()) {
        return absent;
    }
    try {
        return ConfigFormatError::ParseInt(text, std::string(table), std::to_string(row), std::string(member));
    } catch (const ConfigFormatError& e) {
        eng::Logger::Write(eng::LogType::Error, std::string(e.what()) + "; read as 0");
        return 0;
    }
}

}  // namespace wendle
