// The error of a config value whose text does not parse.
#include "config/ConfigFormatError.h"

#include <utility>

#include "foundation/text/AsciiText.h"

namespace wendle {
namespace {

// Row 12 of "prop" gives "prop row 12: extraData.bagtab: " followed by the reason; with an empty
// row the " row 12" part is left out.
std::string Describe(const std::string& table, const std::string& row, const std::string& member,
                     const std::string& why) {
    std::string out = table;
    if (!row.empty()) {
        out += " row " + row;
    }
    return out + ": " + member + ": " + why;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three strings before
// they are moved from.
ConfigFormatError::ConfigFormatError(std::string table, std::string row, std::string member, const std::string& why)
    : std::runtime_error(Describe(table, row, member, why)),
      table_(std::move(table)),
      row_(std::move(row)),
      member_(std::move(member)) {}

int32_t ConfigFormatError::ParseInt(std::string_view text, const std::string& table, const std::string& row,
                                    const std::string& member) {
    // The test asks whether a number was parsed, so a text of "0" succeeds.
    if (std::optional<int32_t> v = ParseAsciiInt<int32_t>(text)) {
        return *v;
    }
    throw ConfigFormatError(table, row, member, "not a 32-bit decimal integer");
}

}  // namespace wendle
