// The error family of file and archive operations whose failures reach the caller.
#pragma once

#include <stdexcept>

namespace wendle {

/// A file-system operation failed (missing source, unwritable target, refused path).
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wendle
