// Reading DWARF line number programs.
#include "util/log/DwarfLines.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

namespace wendle {
namespace {

// Reads little-endian values from a byte range; any read past its end sets `bad` and gives 0.
struct Cursor {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
    bool bad = false;

    [[nodiscard]] size_t Left() const { return pos <= bytes.size() ? bytes.size() - pos : 0; }
    uint64_t Fixed(size_t n) {
        if (Left() < n) {
            bad = true;
            pos = bytes.size();
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) {
            v |= static_cast<uint64_t>(bytes[pos + i]) << (8 * i);
        }
        pos += n;
        return v;
    }
    uint8_t U8() { return static_cast<uint8_t>(Fixed(1)); }
    uint64_t Uleb() {
        uint64_t v = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = U8();
            if (bad) {
                return 0;
            }
            if (shift < 64) {
                v |= static_cast<uint64_t>(b & 0x7F) << shift;
            }
            if (!(b & 0x80)) {
                return v;
            }
        }
    }
    int64_t Sleb() {
        int64_t v = 0;
        int shift = 0;
        uint8_t b = 0;
        do {
            b = U8();
            if (bad) {
                return 0;
            }
            if (shift < 64) {
                v |= static_cast<int64_t>(static_cast<uint64_t>(b & 0x7F) << shift);
            }
            shift += 7;
        } while (b & 0x80);
        if (shift < 64 && (b & 0x40)) {
            v |= static_cast<int64_t>(~uint64_t{0} << shift);  // sign extension
        }
        return v;
    }
    std::string_view CString() {
        const size_t start = pos;
        while (pos < bytes.size() && bytes[pos] != 0) {
            ++pos;
        }
        if (pos >= bytes.size()) {
            bad = true;
            return {};
        }
        return {reinterpret_cast<const char*>(bytes.data() + start), pos++ - start};
    }
    void Skip(uint64_t n) {
        if (Left() < n) {
            bad = true;
            pos = bytes.size();
        } else {
            pos += static_cast<size_t>(n);
        }
    }
};

// A string at `offset` of a string section; nothing when it lies outside it or is unterminated.
std::optional<std::string_view> StringAt(std::span<const uint8_t> section, uint64_t offset) {
    if (offset >= section.size()) {
        return std::nullopt;
    }
    Cursor c{section, static_cast<size_t>(offset)};
    const std::string_view s = c.CString();
    return c.bad ? std::nullopt : std::optional<std::string_view>(s);
}

// Forms of the DWARF 5 directory and file entry formats.
constexpr uint64_t kFormBlock = 0x09, kFormBlock1 = 0x0a, kFormData1 = 0x0b, kFormData2 = 0x05, kFormData4 = 0x06,
                   kFormData8 = 0x07, kFormData16 = 0x1e, kFormString = 0x08, kFormStrp = 0x0e, kFormLineStrp = 0x1f,
                   kFormUdata = 0x0f, kFormSdata = 0x0d;
constexpr uint64_t kContentPath = 1, kContentDirectory = 2;

// One value of an entry: a text, or a number; false when the form is not one a table may use.
bool ReadForm(Cursor& c, uint64_t form, bool dwarf64, const DwarfLineSections& s, std::string_view& text,
              uint64_t& number) {
    switch (form) {
        case kFormString:
            text = c.CString();
            return !c.bad;
        case kFormStrp:
        case kFormLineStrp: {
            const uint64_t off = c.Fixed(dwarf64 ? 8 : 4);
            auto str = StringAt(form == kFormStrp ? s.debugStr : s.debugLineStr, off);
            if (!str) {
                return false;
            }
            text = *str;
            return !c.bad;
        }
        case kFormUdata:
            number = c.Uleb();
            return !c.bad;
        case kFormSdata:
            number = static_cast<uint64_t>(c.Sleb());
            return !c.bad;
        case kFormData1:
            number = c.Fixed(1);
            return !c.bad;
        case kFormData2:
            number = c.Fixed(2);
            return !c.bad;
        case kFormData4:
            number = c.Fixed(4);
            return !c.bad;
        case kFormData8:
            number = c.Fixed(8);
            return !c.bad;
        case kFormData16:
            c.Skip(16);
            return !c.bad;
        case kFormBlock:
            c.Skip(c.Uleb());
            return !c.bad;
        case kFormBlock1:
            c.Skip(c.U8());
            return !c.bad;
        default:
            return false;
    }
}

// a + b with the wrap of unsigned arithmetic: a hostile table cannot overflow a signed line.
int64_t AddWrapping(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// The path of a file: its name, under its folder unless the name is absolute.
std::string JoinPath(std::string_view dir, std::string_view name) {
    if (dir.empty() || (!name.empty() && name.front() == '/')) {
        return std::string(name);
    }
    std::string out(dir);
    if (out.back() != '/') {
        out += '/';
    }
    out += name;
    return out;
}

// The header of one unit: its file table and the parameters of its program.
struct UnitHeader {
    uint16_t version = 0;
    bool dwarf64 = false;
    uint8_t addressSize = 8;
    uint8_t minInstLength = 1;
    bool defaultIsStmt = true;
    int8_t lineBase = 0;
    uint8_t lineRange = 1;
    uint8_t opcodeBase = 1;
    std::vector<uint8_t> opcodeLengths;
    std::vector<std::string> files;  // full paths, indexed as the program's file register
};

// Reads entries of a DWARF 5 directory or file table; `out` gets (text, directory index) pairs.
bool ReadEntryTable(Cursor& c, const UnitHeader& h, const DwarfLineSections& s,
                    std::vector<std::pair<std::string_view, uint64_t>>& out) {
    const uint8_t formatCount = c.U8();
    std::vector<std::pair<uint64_t, uint64_t>> formats;
    for (uint8_t i = 0; i < formatCount && !c.bad; ++i) {
        const uint64_t type = c.Uleb();
        formats.emplace_back(type, c.Uleb());
    }
    const uint64_t count = c.Uleb();
    if (c.bad || count > c.Left()) {  // every entry takes at least one byte
        return false;
    }
    for (uint64_t e = 0; e < count; ++e) {
        std::string_view path;
        uint64_t dir = 0;
        for (const auto& [type, form] : formats) {
            std::string_view text;
            uint64_t number = 0;
            if (!ReadForm(c, form, h.dwarf64, s, text, number)) {
                return false;
            }
            if (type == kContentPath) {
                path = text;
            } else if (type == kContentDirectory) {
                dir = number;
            }
        }
        out.emplace_back(path, dir);
    }
    return !c.bad;
}

bool ReadHeader(Cursor& c, UnitHeader& h, const DwarfLineSections& s) {
    h.version = static_cast<uint16_t>(c.Fixed(2));
    if (h.version < 2 || h.version > 5) {
        return false;
    }
    if (h.version >= 5) {
        h.addressSize = c.U8();
        c.U8();  // segment selector size
    }
    const uint64_t headerLength = c.Fixed(h.dwarf64 ? 8 : 4);
    if (c.bad || headerLength > c.Left()) {
        return false;
    }
    const size_t programStart = c.pos + static_cast<size_t>(headerLength);
    h.minInstLength = c.U8();
    if (h.version >= 4) {
        c.U8();  // maximum operations per instruction (VLIW only)
    }
    h.defaultIsStmt = c.U8() != 0;
    h.lineBase = static_cast<int8_t>(c.U8());
    h.lineRange = c.U8();
    h.opcodeBase = c.U8();
    if (c.bad || h.lineRange == 0 || h.opcodeBase == 0) {
        return false;
    }
    for (int i = 1; i < h.opcodeBase; ++i) {
        h.opcodeLengths.push_back(c.U8());
    }
    if (h.version >= 5) {
        std::vector<std::pair<std::string_view, uint64_t>> dirs, files;
        if (!ReadEntryTable(c, h, s, dirs) || !ReadEntryTable(c, h, s, files)) {
            return false;
        }
        // Folders after the first are relative to it (the compilation folder) unless absolute.
        std::vector<std::string> folders;
        for (size_t d = 0; d < dirs.size(); ++d) {
            folders.push_back(d == 0 ? std::string(dirs[0].first) : JoinPath(dirs[0].first, dirs[d].first));
        }
        for (const auto& [name, dir] : files) {
            h.files.push_back(JoinPath(dir < folders.size() ? folders[dir] : std::string(), name));
        }
    } else {
        std::vector<std::string_view> dirs;
        for (std::string_view d = c.CString(); !c.bad && !d.empty(); d = c.CString()) {
            dirs.push_back(d);
        }
        h.files.emplace_back();  // file numbers start at 1 before DWARF 5
        for (std::string_view f = c.CString(); !c.bad && !f.empty(); f = c.CString()) {
            const uint64_t dir = c.Uleb();
            c.Uleb();  // modification time
            c.Uleb();  // length
            h.files.push_back(JoinPath(dir >= 1 && dir <= dirs.size() ? dirs[dir - 1] : std::string_view(), f));
        }
    }
    if (c.bad || programStart > c.bytes.size()) {
        return false;
    }
    c.pos = programStart;
    return true;
}

// Runs one unit's program; every row span [previous row, this row) that holds a wanted address
// fills its result. `order` lists the wanted addresses sorted.
void RunProgram(Cursor& c, UnitHeader& h, std::span<const uint64_t> addresses, std::span<const size_t> order,
                std::vector<SourceLine>& out) {
    struct Row {
        uint64_t address = 0;
        uint64_t file = 1;
        int64_t line = 1;
    };
    Row reg;
    std::optional<Row> prev;  // the last row of the current sequence
    auto emit = [&](bool endSequence) {
        if (prev && reg.address > prev->address) {
            // Wanted addresses in [prev, reg): the first of them by the sorted order.
            auto it = std::lower_bound(order.begin(), order.end(), prev->address,
                                       [&](size_t i, uint64_t a) { return addresses[i] < a; });
            for (; it != order.end() && addresses[*it] < reg.address; ++it) {
                if (prev->file < h.files.size() && prev->line > 0) {
                    out[*it] = {h.files[prev->file], static_cast<uint32_t>(std::min<int64_t>(prev->line, UINT32_MAX))};
                }
            }
        }
        if (endSequence) {
            reg = Row{};
            prev.reset();
        } else {
            prev = reg;
        }
    };
    while (c.Left() > 0 && !c.bad) {
        const uint8_t op = c.U8();
        if (op >= h.opcodeBase) {
            const int adjusted = op - h.opcodeBase;
            reg.address += static_cast<uint64_t>(adjusted / h.lineRange) * h.minInstLength;
            reg.line = AddWrapping(reg.line, h.lineBase + adjusted % h.lineRange);
            emit(false);
            continue;
        }
        switch (op) {
            case 0: {  // extended opcode
                const uint64_t len = c.Uleb();
                if (len == 0 || len > c.Left()) {
                    c.bad = true;
                    break;
                }
                const size_t end = c.pos + static_cast<size_t>(len);
                const uint8_t sub = c.U8();
                if (sub == 1) {
                    emit(true);
                } else if (sub == 2) {
                    reg.address = c.Fixed(std::min<size_t>(len - 1, 8));
                } else if (sub == 3) {
                    const std::string_view name = c.CString();
                    h.files.emplace_back(name);
                }
                c.pos = end;
                break;
            }
            case 1:  // copy
                emit(false);
                break;
            case 2:  // advance pc
                reg.address += c.Uleb() * h.minInstLength;
                break;
            case 3:  // advance line
                reg.line = AddWrapping(reg.line, c.Sleb());
                break;
            case 4:  // set file
                reg.file = c.Uleb();
                break;
            case 8:  // constant add pc
                reg.address += static_cast<uint64_t>((255 - h.opcodeBase) / h.lineRange) * h.minInstLength;
                break;
            case 9:  // fixed advance pc
                reg.address += c.Fixed(2);
                break;
            default:  // flags and other standard opcodes: skip their arguments
                for (uint8_t i = 0; i < h.opcodeLengths[op - 1]; ++i) {
                    c.Uleb();
                }
                break;
        }
    }
}

}  // namespace

eng::Result<std::vector<SourceLine>> FindSourceLines(const DwarfLineSections& sections,
                                                     std::span<const uint64_t> addresses) {
    std::vector<SourceLine> out(addresses.size());
    std::vector<size_t> order(addresses.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return addresses[a] < addresses[b]; });
    Cursor c{sections.debugLine};
    while (c.Left() > 0) {
        uint64_t length = c.Fixed(4);
        const bool dwarf64 = length == 0xFFFFFFFFu;
        if (dwarf64) {
            length = c.Fixed(8);
        }
        if (c.bad || length > c.Left()) {
            return eng::Fail("a line table runs past the end of its section");
        }
        const size_t unitEnd = c.pos + static_cast<size_t>(length);
        Cursor unit{sections.debugLine.subspan(0, unitEnd), c.pos};
        UnitHeader header;
        header.dwarf64 = dwarf64;
        if (ReadHeader(unit, header, sections)) {
            RunProgram(unit, header, addresses, order, out);
        }
        c.pos = unitEnd;
    }
    return out;
}

}  // namespace wendle
