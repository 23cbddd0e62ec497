// One member of a JSON text found by a plain text search, without parsing the whole text.
#include "config/legacy/SimpleJsonParser.h"

#include <algorithm>
#include <charconv>

namespace wendle {
namespace {

// Picks one value out of a JSON text by searching for its quoted name and colon, with no regard to
// nesting. ExtractFieldFromJson cuts out the raw text behind the first match, and
// ExtractEventTypeFromJson turns such a text into a number. A missing value gives an empty string
// or -1, while a malformed number throws.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

size_t FindIgnoringCase(std::string_view text, std::string_view pattern) {
    const auto it = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(),
                                [](char a, char b) { return Lower(a) == Lower(b); });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::string SimpleJsonParser::ExtractFieldFromJson(std::string_view json, std::string_view fieldName) {
    // The quotes and the colon belong to the pattern, so a longer name ending in `fieldName` does
    // not match, nor does a name with a space before its colon.
    const std::string pattern = "\"" + std::string(fieldName) + "\":";
    const size_t found = FindIgnoringCase(json, pattern);
    if (found == std::string_view::npos) {
        return std::string();
    }
    size_t i = found + pattern.size();
    while (i < json.size() && IsSpace(json[i])) {
        ++i;
    }
    if (i >= json.size()) {
        return std::string();  // nothing follows the colon
    }
    if (json[i] == '"') {
        // The next quote ends the value, even one behind a backslash; escapes are not decoded.
        const size_t close = json.find('"', i + 1);
        if (close == std::string_view::npos) {
            return std::string();
        }
        return std::string(json.substr(i + 1, close - i - 1));
    }
    const size_t end = json.find_first_of(",} ", i);
    if (end == std::string_view::npos) {
        return std::string();
    }
    // Line breaks and tabs do not end a value, so a number followed by a newline and "}" still
    // carries that newline until it is trimmed.
    return std::string(Trim(json.substr(i, end - i)));
}

int32_t SimpleJsonParser::ExtractEventTypeFromJson(std::string_view json) {
    const std::string text = ExtractFieldFromJson(json, "eventType");
    if (text.empty()) {
        return -1;
    }
    std::string_view digits = Trim(text);
    // from_chars takes a minus sign but no plus, so the plus is removed first. Without the inner
    // test "+-5" would then pass as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            throw SimpleJsonFormatError("the event type is no decimal integer");
        }
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Each test catches its own case: "+" alone leaves no digits, 2147483648 sets ec, and "12a"
    // stops before the end.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        throw SimpleJsonFormatError("the event type is no 32-bit decimal integer");
    }
    return value;
}

}  // namespace wendle
