// Source-line look-ups over line tables built byte by byte, and over damaged ones.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/log/DwarfLines.h"

namespace wendle {
namespace {

// Little-endian bytes of a line table section.
struct Bytes {
    std::vector<uint8_t> b;

    Bytes& U(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }
    Bytes& Uleb(uint64_t v) {
        do {
            uint8_t byte = v & 0x7F;
            v >>= 7;
            b.push_back(v ? byte | 0x80 : byte);
        } while (v);
        return *this;
    }
    Bytes& Sleb(int64_t v) {
        for (bool more = true; more;) {
            uint8_t byte = v & 0x7F;
            v >>= 7;
            more = !((v == 0 && !(byte & 0x40)) || (v == -1 && (byte & 0x40)));
            b.push_back(more ? byte | 0x80 : byte);
        }
        return *this;
    }
    Bytes& Str(const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
        b.push_back(0);
        return *this;
    }
    Bytes& Add(const Bytes& o) {
        b.insert(b.end(), o.b.begin(), o.b.end());
        return *this;
    }
};

constexpr int kLineBase = -5, kLineRange = 14, kOpcodeBase = 13;

// The shared parameters after the header length: instruction length, flags, opcode lengths.
Bytes Parameters(int version) {
    Bytes p;
    p.U(1, 1);
    if (version >= 4) {
        p.U(1, 1);  // operations per instruction
    }
    p.U(1, 1).U(static_cast<uint8_t>(kLineBase), 1).U(kLineRange, 1).U(kOpcodeBase, 1);
    for (int n : {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}) {
        p.U(n, 1);
    }
    return p;
}

uint8_t Special(int addressAdvance, int lineAdvance) {
    return static_cast<uint8_t>(lineAdvance - kLineBase + kLineRange * addressAdvance + kOpcodeBase);
}

// A whole unit: length, version, (address and selector sizes), header length, header, program.
Bytes Unit(int version, bool dwarf64, const Bytes& header, const Bytes& program) {
    Bytes afterLength;
    afterLength.U(version, 2);
    if (version >= 5) {
        afterLength.U(8, 1).U(0, 1);
    }
    afterLength.U(header.b.size(), dwarf64 ? 8 : 4).Add(header).Add(program);
    Bytes unit;
    if (dwarf64) {
        unit.U(0xFFFFFFFFu, 4).U(afterLength.b.size(), 8);
    } else {
        unit.U(afterLength.b.size(), 4);
    }
    return unit.Add(afterLength);
}

Bytes SetAddress(uint64_t a) { return Bytes{}.U(0, 1).Uleb(9).U(2, 1).U(a, 8); }
Bytes EndSequence() { return Bytes{}.U(0, 1).Uleb(1).U(1, 1); }

// Rows: 0x1000 src/a.cpp:10, 0x1010 /abs/b.h:5, 0x1012 /abs/b.h:6, end at 0x1018.
Bytes Version4Unit(int version, bool dwarf64) {
    Bytes header = Parameters(version);
    header.Str("src").Str("");
    header.Str("a.cpp").Uleb(1).Uleb(0).Uleb(0);
    header.Str("/abs/b.h").Uleb(1).Uleb(0).Uleb(0);
    header.Str("");
    Bytes program = SetAddress(0x1000);
    program.U(3, 1).Sleb(9).U(1, 1);             // line 10, row
    program.U(2, 1).Uleb(0x10).U(4, 1).Uleb(2);  // pc + 16, file 2
    program.U(3, 1).Sleb(-5).U(1, 1);            // line 5, row
    program.U(Special(2, 1), 1);                 // pc + 2, line 6, row
    program.U(2, 1).Uleb(6).Add(EndSequence());  // ends at 0x1018
    return Unit(version, dwarf64, header, program);
}

// A string section of folder names for the DWARF 5 unit.
const std::vector<uint8_t> kLineStr = {'/', 'w', 'o', 'r', 'k', 0, 'i', 'n', 'c', 0};

// Rows: 0x2000 /work/main.cpp:3, 0x2004 /work/inc/x.h:4, end at 0x2008.
Bytes Version5Unit() {
    Bytes header = Parameters(5);
    header.U(1, 1).Uleb(1).Uleb(0x1f);                     // folders: a path in .debug_line_str
    header.Uleb(2).U(0, 4).U(6, 4);                        // "/work", "inc"
    header.U(2, 1).Uleb(1).Uleb(0x08).Uleb(2).Uleb(0x0f);  // files: inline path, folder number
    header.Uleb(2).Str("main.cpp").Uleb(0).Str("x.h").Uleb(1);
    Bytes program = SetAddress(0x2000);
    program.U(4, 1).Uleb(0).U(3, 1).Sleb(2).U(1, 1);  // file 0, line 3, row
    program.U(4, 1).Uleb(1).U(Special(4, 1), 1);      // file 1, pc + 4, line 4, row
    program.U(2, 1).Uleb(4).Add(EndSequence());
    return Unit(5, false, header, program);
}

std::vector<SourceLine> Look(const std::vector<uint8_t>& section, const std::vector<uint64_t>& addresses) {
    auto r = FindSourceLines({section, kLineStr, {}}, addresses);
    EXPECT_TRUE(r) << (r ? "" : r.error());
    return r ? *r : std::vector<SourceLine>(addresses.size());
}

TEST(DwarfLinesTest, FindsTheRowHoldingEachAddressInEveryVersionAndFormat) {
    struct Case {
        const char* what;
        Bytes section;
    };
    const std::vector<Case> cases = {
        {"version 2", Version4Unit(2, false)},
        {"version 3", Version4Unit(3, false)},
        {"version 4", Version4Unit(4, false)},
        {"version 4, 64-bit format", Version4Unit(4, true)},
    };
    // Unsorted on purpose: results come back in the order asked.
    const std::vector<uint64_t> addresses = {0x1012, 0x1000, 0xFFF, 0x100F, 0x1010, 0x1011, 0x1017, 0x1018};
    const std::vector<SourceLine> want = {{"/abs/b.h", 6}, {"src/a.cpp", 10}, {"", 0},         {"src/a.cpp", 10},
                                          {"/abs/b.h", 5}, {"/abs/b.h", 5},   {"/abs/b.h", 6}, {"", 0}};
    for (const Case& c : cases) {
        const auto got = Look(c.section.b, addresses);
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].file, want[i].file) << c.what << " at " << std::hex << addresses[i];
            EXPECT_EQ(got[i].line, want[i].line) << c.what << " at " << std::hex << addresses[i];
        }
    }
}

TEST(DwarfLinesTest, ReadsTheFolderAndFileTablesOfVersion5AndSkipsUnitsItCannotRead) {
    Bytes unknownVersion = Unit(4, false, Parameters(4), SetAddress(0x3000).Add(EndSequence()));
    unknownVersion.b[4] = 9;  // version 9
    Bytes section = Version4Unit(4, false).Add(unknownVersion).Add(Version5Unit());
    const auto got = Look(section.b, {0x2000, 0x2003, 0x2005, 0x2008, 0x1000, 0x3000});
    const std::vector<SourceLine> want = {
        {"/work/main.cpp", 3}, {"/work/main.cpp", 3}, {"/work/inc/x.h", 4}, {"", 0}, {"src/a.cpp", 10}, {"", 0}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].file, want[i].file) << i;
        EXPECT_EQ(got[i].line, want[i].line) << i;
    }
}

TEST(DwarfLinesTest, ACutSectionFailsAndDamagedBytesNeverReadOutside) {
    const Bytes section = Version4Unit(4, false).Add(Version5Unit());
    const std::vector<uint64_t> addresses = {0x1000, 0x1010, 0x2000, 0x2004};
    // Cut anywhere inside the second unit: the section is short of what its length says.
    const size_t firstEnd = Version4Unit(4, false).b.size();
    for (size_t n = firstEnd + 1; n < section.b.size(); ++n) {
        const std::vector<uint8_t> cut(section.b.begin(), section.b.begin() + static_cast<ptrdiff_t>(n));
        EXPECT_FALSE(FindSourceLines({cut, kLineStr, {}}, addresses)) << n;
    }
    // Any single byte changed to any value: a result or a failure, never a read out of bounds.
    for (size_t at = 0; at < section.b.size(); ++at) {
        for (int v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<uint8_t> bad = section.b;
            bad[at] = static_cast<uint8_t>(v);
            auto r = FindSourceLines({bad, kLineStr, {}}, addresses);
            if (r) {
                EXPECT_EQ(r->size(), addresses.size());
            }
        }
    }
    EXPECT_TRUE(FindSourceLines({{}, {}, {}}, addresses));
}

}  // namespace
}  // namespace wendle
