// The parts of a program file that name code: its line tables and its function symbols.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "util/log/DwarfLines.h"

namespace wendle {

/// The debugging sections of a 64-bit little-endian ELF file, copied out of it. A file without
/// them (a stripped build) reads fine and names nothing; compressed sections count as absent.
class ElfImage {
public:
    /// Fills `out` from the file's bytes at `offset`; false when they are not there.
    using ReadAt = std::function<bool(uint64_t offset, std::span<uint8_t> out)>;

    /// Reads the sections of the file of `size` bytes behind `read`. Fails on a file that is no
    /// 64-bit little-endian ELF file or whose section table points outside it.
    [[nodiscard]] static eng::Result<ElfImage> Parse(uint64_t size, const ReadAt& read);
    /// The same over bytes in memory.
    [[nodiscard]] static eng::Result<ElfImage> Parse(std::span<const uint8_t> file);
    /// The same over a file on disk.
    [[nodiscard]] static eng::Result<ElfImage> Read(const std::string& path);

    /// The sections line look-ups read.
    [[nodiscard]] DwarfLineSections LineSections() const { return {debugLine_, debugLineStr_, debugStr_}; }
    /// The demangled name of the function whose code holds `address` (a link-time address);
    /// "" when no function symbol covers it.
    [[nodiscard]] std::string FunctionAt(uint64_t address) const;
    /// True when the file has line tables.
    [[nodiscard]] bool HasLines() const { return !debugLine_.empty(); }

private:
    std::vector<uint8_t> debugLine_, debugLineStr_, debugStr_;  ///< line tables and their strings
    std::vector<uint8_t> symtab_, strtab_;                      ///< the symbol table and its names
};

}  // namespace wendle
