// The debugging sections of ELF program files.
#include "util/log/ElfImage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace wendle {
namespace {

// Copies the debugging sections of a 64-bit little-endian ELF file into an ElfImage and names
// functions from its symbols. The memory and disk entry points each wrap their source in a read
// callback and hand it to the general Parse, which checks the file header, reads the section
// headers and then loads sections by name. A debugging section that cannot be loaded does not fail
// the parse. FunctionAt searches only the copied tables, so the file is not needed once parsing is
// done.
constexpr uint64_t kMaxSection = uint64_t{1} << 30;  // no section of a program is near 1 GiB
constexpr uint64_t kShfCompressed = 0x800;
constexpr uint32_t kShtNobits = 8;

uint64_t Le(const uint8_t* p, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        // The lowest byte comes first whatever the host's byte order: bytes 34 12 give 0x1234. The
        // cast comes before the shift so that the upper bytes of an 8-byte value are not lost; n
        // must not exceed 8.
        v |= static_cast<uint64_t>(p[i]) << (8 * i);
    }
    return v;
}

struct SectionHeader {
    uint32_t name = 0;
    uint32_t type = 0;
    uint64_t flags = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint32_t link = 0;
};

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

eng::Result<ElfImage> ElfImage::Parse(uint64_t size, const ReadAt& read) {
    uint8_t ident[64];
    if (size < sizeof ident || !read(0, ident)) {
        return eng::Fail("not an ELF file: too short");
    }
    // The literal is split because a hex escape takes in every hex digit after it, so an E right
    // behind \x7f would become part of the escape.
    if (std::memcmp(ident,
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        ident[4] != 2 || ident[5] != 1) {
        return eng::Fail("not a 64-bit little-endian ELF file");
    }
    const uint64_t shoff = Le(ident + 0x28, 8);
    const uint64_t shentsize = Le(ident + 0x3A, 2);
    const uint64_t shnum = Le(ident + 0x3C, 2);
    const uint64_t shstrndx = Le(ident + 0x3E, 2);
    if (shnum == 0) {
        return ElfImage{};  // no sections: nothing to name code with
    }
    // Testing shoff > size first keeps size - shoff from wrapping. The product cannot overflow, as
    // both factors are 16-bit values. With size 1000 and shoff 360, ten headers of 64 bytes just
    // fit. Entries may be longer than 64 bytes: the loop steps by shentsize but reads only the
    // first 64.
    if (shentsize < 64 || shoff > size || shnum * shentsize > size - shoff || shstrndx >= shnum) {
        return eng::Fail("the ELF section table lies outside the file");
    }
    std::vector<SectionHeader> headers(shnum);
    std::vector<uint8_t> raw(64);
    for (uint64_t i = 0; i < shnum; ++i) {
        if (!read(shoff + i * shentsize, raw)) {
            return eng::Fail("the ELF section table cannot be read");
        }
        SectionHeader& h = headers[i];
        h.name = static_cast<uint32_t>(Le(&raw[0], 4));
        h.type = static_cast<uint32_t>(Le(&raw[4], 4));
        h.flags = Le(&raw[8], 8);
        h.offset = Le(&raw[24], 8);
        h.size = Le(&raw[32], 8);
        h.link = static_cast<uint32_t>(Le(&raw[40], 4));
    }
    auto load = [&](const SectionHeader& h, std::vector<uint8_t>& out) {
        // The offset is checked before the subtraction for the same reason as above, and the size
        // limit comes before the resize so that a bogus header cannot demand a huge buffer.
        if (h.type == kShtNobits || (h.flags & kShfCompressed) || h.size > kMaxSection || h.offset > size ||
            h.size > size - h.offset) {
            return false;
        }
        out.resize(static_cast<size_t>(h.size));
        if (!read(h.offset, out)) {
            out.clear();
            return false;
        }
        return true;
    };
    std::vector<uint8_t> names;
    if (!load(headers[shstrndx], names)) {
        return eng::Fail("the ELF section names cannot be read");
    }
    auto nameOf = [&](const SectionHeader& h) -> std::string_view {
        if (h.name >= names.size()) {
            return {};
        }
        const char* start = reinterpret_cast<const char*>(names.data()) + h.name;
        // The name ends at its zero byte or at the end of the table, so an unterminated last name
        // is not read past the buffer.
        return {start, strnlen(start, names.size() - h.name)};
    };
    ElfImage image;
    for (const SectionHeader& h : headers) {
        const std::string_view n = nameOf(h);
        if (n == ".debug_line") {
            load(h, image.debugLine_);
        } else if (n == ".debug_line_str") {
            load(h, image.debugLineStr_);
        } else if (n == ".debug_str") {
            // The link field of a symbol table is the index of the section with its names. Symbols
            // are kept only together with those names; if the names fail to load, the symbols are
            // dropped too.
            load(h, image.debugStr_);
        } else if (n == ".symtab" && h.link < headers.size() && load(h, image.symtab_)) {
            if (!load(headers[h.link], image.strtab_)) {
                image.symtab_.clear();
            }
        }
    }
    return image;
}

eng::Result<ElfImage> ElfImage::Parse(std::span<const uint8_t> file) {
    return Parse(file.size(), [file](uint64_t offset, std::span<uint8_t> out) {
        if (offset > file.size() || out.size() > file.size() - offset) {
            return false;
        }
        std::memcpy(out.data(), file.data() + offset, out.size());
        return true;
    });
}

eng::Result<ElfImage> ElfImage::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return eng::Fail("the program file cannot be opened");
    }
    const auto end = in.tellg();
    if (end < 0) {
        return eng::Fail("the program file has no size");
    }
    return Parse(static_cast<uint64_t>(end), [&in](uint64_t offset, std::span<uint8_t> out) {
        // A read that came up short leaves the stream in a failed state, in which seeks and reads
        // do nothing, so the state is cleared before each one.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<size_t>(in.gcount()) == out.size();
    });
}

std::string ElfImage::FunctionAt(uint64_t address) const {
    constexpr size_t kSymbolSize = 24;
    for (size_t off = 0; off + kSymbolSize <= symtab_.size(); off += kSymbolSize) {
        const uint8_t* sym = symtab_.data() + off;
        const auto name = static_cast<uint32_t>(Le(sym, 4));
        const uint8_t type = sym[4] & 0x0F;
        const uint64_t value = Le(sym + 8, 8);
        const uint64_t size = Le(sym + 16, 8);
        // Rejecting address < value first keeps the subtraction from wrapping. A symbol at 0x1000
        // with size 0x20 covers 0x1000 to 0x101F; one of size 0 covers just its own address. The
        // first match in table order wins.
        if (type != 2 /* function */ || address < value || address - value >= std::max<uint64_t>(size, 1) ||
            name >= strtab_.size()) {
            continue;
        }
        const char* start = reinterpret_cast<const char*>(strtab_.data()) + name;
        const std::string mangled(start, strnlen(start, strtab_.size() - name));
        return mangled.empty() ? std::string() : Demangle(mangled.c_str());
    }
    return {};
}

}  // namespace wendle
