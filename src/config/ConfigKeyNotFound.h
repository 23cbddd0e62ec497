// The error of a config row look-up that finds no row, or no table to look in.
#pragma once

#include <stdexcept>
#include <string>

namespace wendle {

/// Raised by the look-ups that fail on an absent id, and by any row look-up whose table the
/// registry cannot supply; callers that can meet absent ids use the look-ups that answer null.
class ConfigKeyNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wendle
