// The result type declared without its definition, for headers that only declare functions
// returning it: their includers that never read a result do not compile (or recompile for) it.
#pragma once

#include <string>

namespace eng {

/// A value of T or an error of E (engine/core/Result.h defines it).
template <class T, class E = std::string>
class Result;

/// The outcome of an operation without a value whose failure is a reason text.
using Status = Result<void>;

}  // namespace eng
