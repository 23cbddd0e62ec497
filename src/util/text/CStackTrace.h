// A readable dump of the current call stack with the source file and line of every frame.
#pragma once

#include <string>

namespace wendle {

/// Call-stack dumps for diagnostics.
struct CStackTrace {
    /// The frames of the current call stack from the innermost outwards, skipping
    /// `skipStackFrams` (sic) of them (frame 0 is `GetInfo` itself, so the default starts at its
    /// caller), each as "\tFunc: NAME\r\n\tLine: N\r\n\tFile: PATH\r\n\r\n". Stops at the first
    /// frame whose code has no source line, so a build without line tables gives "". A frame of
    /// an inlined function shows the function it was inlined into with its own line.
    [[nodiscard]] static std::string GetInfo(int skipStackFrams = 1);
};

}  // namespace wendle
