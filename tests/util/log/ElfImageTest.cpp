// Reading the debugging sections and function symbols of program files: small files built by
// the test, damaged ones, and the test program itself.
#include <link.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/log/ElfImage.h"

namespace wendle {
namespace {

// Builds small ELF files in memory, checks what ElfImage::Parse finds in them, and then reads the
// running program through ElfImage::Read. DebugSections supplies a complete set of sections, Elf
// lays them out as a file, and the tests change either a copy of the set or single bytes of the
// finished file. Put is the shared writer of little-endian numbers: it overwrites bytes and never
// grows the vector, so the place must already exist. Symbol addresses are link-time ones, which is
// why the last test takes the load offset off a running address.
void Put(std::vector<uint8_t>& b, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) {
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
}

struct Section {
    std::string name;
    uint32_t type = 1;  // program bits
    uint64_t flags = 0;
    std::vector<uint8_t> data;
    // Index in the section table, where the null section is 0 and the first section of the vector
    // is 1. For a symbol table it selects the string table holding the symbol names.
    uint32_t link = 0;
};

// A 64-bit little-endian ELF file of the given sections (after the null one), with the section
// names last; the section table follows the data.
std::vector<uint8_t> Elf(std::vector<Section> sections) {
    // The leading zero byte makes offset 0 the empty name, which the all-zero null header refers
    // to.
    Section names{".shstrtab", 3, 0, {0}, 0};
    std::vector<uint32_t> nameAt;
    sections.push_back(names);
    // The name table is already in the list here, so its own name gets an offset too. For
    // DebugSections, ".debug_line" starts at 1 and, after its 11 letters and the terminator,
    // ".debug_str" at 13.
    for (const Section& s : sections) {
        nameAt.push_back(static_cast<uint32_t>(sections.back().data.size()));
        sections.back().data.insert(sections.back().data.end(), s.name.begin(), s.name.end());
        sections.back().data.push_back(0);
    }
    std::vector<uint8_t> file(64, 0);
    // The literal is split because "\x7fE" would be read as one longer hex escape. The bytes after
    // the letters mean 64-bit, little-endian and version 1.
    std::memcpy(file.data(),
                "\x7f"
                "ELF\x02\x01\x01",
                7);
    std::vector<uint64_t> offsets;
    for (const Section& s : sections) {
        offsets.push_back(file.size());
        file.insert(file.end(), s.data.begin(), s.data.end());
    }
    const size_t shoff = file.size();
    // One header more than there are sections: the first stays zero as the null section, so
    // section i is written at slot i + 1 below.
    file.resize(shoff + 64 * (sections.size() + 1), 0);
    for (size_t i = 0; i < sections.size(); ++i) {
        const size_t h = shoff + 64 * (i + 1);
        Put(file, h + 0, nameAt[i], 4);
        Put(file, h + 4, sections[i].type, 4);
        Put(file, h + 8, sections[i].flags, 8);
        Put(file, h + 24, offsets[i], 8);
        Put(file, h + 32, sections[i].data.size(), 8);
        Put(file, h + 40, sections[i].link, 4);
    }
    // ELF header fields: offset of the section table, size of one entry, number of entries
    // including the null one, and index of the name section.
    Put(file, 0x28, shoff, 8);
    Put(file, 0x3A, 64, 2);
    Put(file, 0x3C, sections.size() + 1, 2);
    Put(file, 0x3E, sections.size(), 2);  // the names are the last section
    return file;
}

// One symbol table entry.
std::vector<uint8_t> Symbol(uint32_t name, uint8_t type, uint64_t value, uint64_t size) {
    // A 64-bit symbol entry has 24 bytes. The section index in bytes 6 and 7 stays 0, so the
    // expected look-ups rest on type, value and size alone.
    std::vector<uint8_t> e(24, 0);
    Put(e, 0, name, 4);
    // The high four bits hold the binding and the low four the type: 2 is a function, 1 a data
    // object.
    e[4] = static_cast<uint8_t>(0x10 | type);  // global binding
    Put(e, 8, value, 8);
    Put(e, 16, size, 8);
    return e;
}

std::vector<uint8_t> Concat(std::vector<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// .debug_line "LINES", .debug_str "S", a function wendle::Foo() at 0x1000 (24 bytes), a data
// object at 0x2000 and a function of size 0 at 0x3000.
std::vector<Section> DebugSections() {
    // The explicit length is needed because the text starts with a zero byte and holds more of
    // them. The symbols refer to it by offset: the mangled name at 1, "data" at 18, "bare_start"
    // at 23; any change to a name moves the offsets after it.
    const std::string names = std::string("\0_ZN6wendle3FooEv\0data\0bare_start\0", 34);
    return {
        {".debug_line", 1, 0, {'L', 'I', 'N', 'E', 'S'}},
        {".debug_str", 1, 0, {'S'}},
        {".symtab", 2, 0,
         Concat({Symbol(0, 0, 0, 0), Symbol(1, 2, 0x1000, 0x18), Symbol(18, 1, 0x2000, 8), Symbol(23, 2, 0x3000, 0)}),
         4},  // the names are section 4
        {".strtab", 3, 0, std::vector<uint8_t>(names.begin(), names.end())},
    };
}

TEST(ElfImageTest, CopiesTheLineSectionsAndNamesFunctionsByAddress) {
    auto image = ElfImage::Parse(Elf(DebugSections()));
    ASSERT_TRUE(image) << image.error();
    EXPECT_TRUE(image->HasLines());
    const DwarfLineSections s = image->LineSections();
    EXPECT_EQ(std::string(s.debugLine.begin(), s.debugLine.end()), "LINES");
    EXPECT_EQ(std::string(s.debugStr.begin(), s.debugStr.end()), "S");
    EXPECT_TRUE(s.debugLineStr.empty());
    struct Case {
        uint64_t address;
        const char* function;
    };
    // A function covers its start up to, but not including, start plus size: 0x1000 + 0x18 =
    // 0x1018, so 0x1017 is the last address inside. The data object at 0x2000 gives no name, and a
    // function of size 0 matches its exact start only.
    for (const Case& c : {Case{0x1000, "wendle::Foo()"}, Case{0x1017, "wendle::Foo()"}, Case{0x1018, ""},
                          Case{0xFFF, ""}, Case{0x2000, ""}, Case{0x3000, "bare_start"}, Case{0x3001, ""}}) {
        EXPECT_EQ(image->FunctionAt(c.address), c.function) << std::hex << c.address;
    }
}

TEST(ElfImageTest, AFileWithoutUsableSectionsNamesNothing) {
    struct Case {
        const char* what;
        std::vector<Section> sections;
    };
    std::vector<Section> compressed = DebugSections();
    // The ELF flag for compressed section contents.
    compressed[0].flags = 0x800;
    std::vector<Section> noBits = DebugSections();
    // The ELF type of a section that takes up no bytes in the file.
    noBits[0].type = 8;
    std::vector<Section> badLink = DebugSections();
    // The file has six section headers, so 99 refers to none. Parsing must still succeed, with
    // only the function names lost.
    badLink[2].link = 99;
    const std::vector<Case> cases = {
        {"stripped", {{".text", 1, 0, {0x90}}}},
        {"compressed line tables", compressed},
        {"line tables without bytes in the file", noBits},
    };
    for (const Case& c : cases) {
        auto image = ElfImage::Parse(Elf(c.sections));
        ASSERT_TRUE(image) << c.what;
        EXPECT_FALSE(image->HasLines()) << c.what;
    }
    auto image = ElfImage::Parse(Elf(badLink));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->FunctionAt(0x1000), "");
}

TEST(ElfImageTest, RefusesWhatIsNoElfFileOrPointsOutsideIt) {
    const std::vector<uint8_t> good = Elf(DebugSections());
    struct Case {
        const char* what;
        size_t at;
        uint64_t value;
        int width;
    };
    const std::vector<Case> cases = {
        {"no magic", 0, 0, 1},
        {"32-bit", 4, 1, 1},
        {"big-endian", 5, 2, 1},
        {"section table past the end", 0x28, good.size(), 8},
        {"section table of huge entries", 0x3A, 0xFFFF, 2},
        {"section names out of the table", 0x3E, 40, 2},
    };
    // Each case damages a fresh copy, so a refusal comes from that one field and not from an
    // earlier change.
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        Put(bad, c.at, c.value, c.width);
        EXPECT_FALSE(ElfImage::Parse(bad)) << c.what;
    }
    // The names section itself reaching past the end of the file.
    std::vector<uint8_t> bad = good;
    // The low three bytes of the table offset are enough for a file this small.
    const size_t shoff = good[0x28] | (good[0x29] << 8) | (good[0x2A] << 16);
    // Header 5 is the name section, after the null one and the four of DebugSections, and 32 is
    // the place of its size. A size equal to the whole file must overrun, since the section does
    // not start at 0.
    Put(bad, shoff + 64 * 5 + 32, good.size(), 8);
    EXPECT_FALSE(ElfImage::Parse(bad));
    // 63 bytes is one short of the ELF header, and the last length cuts one byte off the section
    // table.
    for (size_t n : {size_t{0}, size_t{10}, size_t{63}, good.size() - 1}) {
        EXPECT_FALSE(ElfImage::Parse(std::span(good.data(), n))) << n;
    }
    EXPECT_FALSE(ElfImage::Read("/nonexistent/program"));
}

// Kept out of line so that it stays a function of its own with an address to look up.
__attribute__((noinline)) int MarkedFunction(int v) { return v * 3 + 1; }

TEST(ElfImageTest, NamesAFunctionOfTheRunningProgram) {
    auto image = ElfImage::Read("/proc/self/exe");
    ASSERT_TRUE(image) << image.error();
    // The program is listed first, with its load offset.
    uintptr_t bias = 0;
    // Returning 1 ends the walk after the first entry. The lambda captures nothing, as a C
    // callback must, so the result travels through the data pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            *static_cast<uintptr_t*>(out) = info->dlpi_addr;
            return 1;
        },
        &bias);
    // A position-independent program runs at its link-time addresses plus the load offset, while
    // the symbol table holds the link-time ones. Without the subtraction the look-up would miss.
    const auto address = reinterpret_cast<uintptr_t>(&MarkedFunction) - bias;
    // Only a part is compared, because the full name also carries the namespaces.
    EXPECT_NE(image->FunctionAt(address).find("MarkedFunction(int)"), std::string::npos) << image->FunctionAt(address);
    EXPECT_EQ(MarkedFunction(1), 4);
}

}  // namespace
}  // namespace wendle
