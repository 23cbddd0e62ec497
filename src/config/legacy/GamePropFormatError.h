// The errors of the game property file: a line that does not read, and a look-up without its record.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace wendle {

/// The family of the game property store's errors.
class GamePropError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line of the game property text that does not read. The message names the line (counted
/// from 1, 0 while a record reads its parts on its own) and the part, never a field's text.
class GamePropFormatError : public GamePropError {
public:
    GamePropFormatError(size_t line, const std::string& why)
        : GamePropError(line > 0 ? "game property line " + std::to_string(line) + ": " + why : why),
          line_(line),
          why_(why) {}

    [[nodiscard]] size_t Line() const { return line_; }            ///< the line, from 1; 0 when not known
    [[nodiscard]] const std::string& Why() const { return why_; }  ///< what is wrong, without the line

private:
    size_t line_;      // line of the text, from 1
    std::string why_;  // the reason
};

}  // namespace wendle
