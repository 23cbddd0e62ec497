// The formatted text look-up over the localization bridge.
#include "util/text/LocalizedFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/log/DebugConfig.h"

namespace wendle::text {

// Gets the language text of a key from the bridge and hands it to FormatLookedUp, which fills in
// the arguments; a caller that already holds the text can enter at that second step.
std::string GetText(std::string_view formatKey, std::span<const FormatArg> args) {
    return FormatLookedUp(formatKey, LocalizationBridge::GetText(formatKey, false), args);
}

std::string FormatLookedUp(std::string_view formatKey, std::string format, std::span<const FormatArg> args) {
    std::string result;
    if (eng::Status formatted = TryFormat(format, args, result); !formatted) {
        eng::Logger::Write(eng::LogType::Error,
                           "Localization TextFormat Error:" + formatted.error() + "/src_format:" + format);
        // The move has to follow the log call, which still reads format; the assignment also drops
        // whatever the failed TryFormat left in result.
        result = std::move(format);
    }
    if (result.empty() && DebugConfig::IsDebugMode()) {
        return std::string(formatKey);
    }
    return result;
}

}  // namespace wendle::text
