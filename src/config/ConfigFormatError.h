// The error of a config value whose text does not parse: names the table, the row and the member.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wendle {

/// A text of a config row (or of an item in its text form) that should hold a number and does
/// not. Raised where the design says a parse fails; the message names where, never the value.
class ConfigFormatError : public std::runtime_error {
public:
    /// `table` names the table ("prop") or the text form ("item text"), `row` the row (its id,
    /// or empty), `member` the member path ("extraData.bagtab").
    ConfigFormatError(std::string table, std::string row, std::string member, const std::string& why);

    [[nodiscard]] const std::string& Table() const { return table_; }    ///< the table or text form
    [[nodiscard]] const std::string& Row() const { return row_; }        ///< the row, or empty
    [[nodiscard]] const std::string& Member() const { return member_; }  ///< the member path

    /// The 32-bit decimal integer of `text` (optional surrounding white space and one sign);
    /// throws ConfigFormatError naming `table`, `row` and `member` when it is none.
    [[nodiscard]] static int32_t ParseInt(std::string_view text, const std::string& table, const std::string& row,
                                          const std::string& member);

private:
    std::string table_;   // table or text form
    std::string row_;     // row id, or empty
    std::string member_;  // member path
};

}  // namespace wendle
