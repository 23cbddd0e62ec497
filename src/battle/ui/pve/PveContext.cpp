// The group a PvE dialog's context carries.
#include "battle/ui/pve/PveContext.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace wendle {

// Turns a dialog's untyped context into a group number. Text must be a number from first to last
// character: "12" and "-3" pass, while "12a", " 12", "+12" and values beyond 32 bits are logged
// and give none. An absent value gives none silently.
std::optional<int32_t> PveContext::Group(const std::any& custom, std::string_view dialog) {
    if (!custom.has_value()) {
        return std::nullopt;
    }
    if (const auto* number = std::any_cast<int32_t>(&custom)) {
        return *number;
    }
    if (const auto* text = std::any_cast<std::string>(&custom)) {
        int32_t group = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), group);
        if (ec == std::errc() && end == text->data() + text->size() && !text->empty()) {
            return group;
        }
    }
    eng::Logger::Write(eng::LogType::Warning, std::string(dialog) + ": the group is no number; nothing is shown");
    return std::nullopt;
}

}  // namespace wendle
