// One member of a JSON text found by a plain text search, without parsing the whole text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wendle {

/// A member text that should be a decimal integer and is not; the message never holds the text.
class SimpleJsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static look-ups of single members in JSON texts, by text search (no validation of the rest).
class SimpleJsonParser {
public:
    /// The raw text of the first member named `fieldName` (the name matched ignoring ASCII case):
    /// a quoted value without its quotes, else the text up to the next ",", "}" or space,
    /// trimmed. "" when there is no such member, or nothing or no end follows its colon.
    [[nodiscard]] static std::string ExtractFieldFromJson(std::string_view json, std::string_view fieldName);
    /// The member "eventType" as a signed 32-bit decimal integer; -1 when it is missing or
    /// empty. Raises SimpleJsonFormatError when its text is no such number.
    [[nodiscard]] static int32_t ExtractEventTypeFromJson(std::string_view json);
};

}  // namespace wendle
