// Source files and lines of code addresses, read from the DWARF line tables of a program.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace wendle {

/// A place in the sources.
struct SourceLine {
    std::string file;   ///< the source file's path ("" when no table covers the address)
    uint32_t line = 0;  ///< 1-based line number (0 when unknown)
};

/// The sections the line look-up reads.
struct DwarfLineSections {
    std::span<const uint8_t> debugLine;     ///< .debug_line: the line number programs
    std::span<const uint8_t> debugLineStr;  ///< .debug_line_str: their file and folder names (DWARF 5)
    std::span<const uint8_t> debugStr;      ///< .debug_str: other strings they may name
};

/// For every address (as the tables give them: link-time addresses, before any load offset),
/// the source line whose code holds it. Line tables of DWARF versions 2 to 5 are read, in the
/// 32- and 64-bit formats; a unit that cannot be read is skipped. Fails only when the section
/// itself is cut short (a unit longer than what is left).
[[nodiscard]] eng::Result<std::vector<SourceLine>> FindSourceLines(const DwarfLineSections& sections,
                                                                   std::span<const uint64_t> addresses);

}  // namespace wendle
