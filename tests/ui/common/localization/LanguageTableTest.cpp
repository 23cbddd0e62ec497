// The language table's line format and its scrambled gzip asset.
#include <random>

#include <gtest/gtest.h>

#include "ui/common/localization/LanguageTable.h"

namespace wendle {
namespace {

std::string Get(const LanguageTable& t, std::string_view key) {
    const std::string_view* v = t.Find(key);
    return v ? std::string(*v) : std::string("<none>");
}

TEST(LanguageTableTest, LinesSplitIntoKeyAndText) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a=b", "a", "b"},
        {"a==b", "a", "b"},
        {"a=b=c", "a", "b=c"},
        {"==a=b", "a", "b"},
        {"  key name \t=\t value  ", "key name", "value"},
        {"a = b\\nc", "a", "b\nc"},
        {"a=\\n", "a", "\n"},
        {"a=x\\y", "a", "x\\y"},
        {"  //x=y", "//x", "y"},
        {"\t\tk=v", "k", "v"},                       // leading control bytes are passed over
        {"k\xE3\x80\x80=v", "k", "v"},               // keys lose Unicode white space too
        {"k= \xE3\x80\x80v", "k", "\xE3\x80\x80v"},  // texts lose spaces and tabs only
        {"a=b\r", "a", "b"},
    };
    for (const Case& c : cases) {
        auto t = LanguageTable::Parse(c.line);
        EXPECT_EQ(Get(*t, c.key), c.value) << c.line;
        EXPECT_EQ(t->Size(), 1u) << c.line;
    }
}

TEST(LanguageTableTest, CommentsAndMalformedLinesGoWholeUnderTheEmptyKey) {
    const char* whole[] = {"//comment=x", "=b", "a=", "no separator", "====", "  =="};
    for (const char* line : whole) {
        auto t = LanguageTable::Parse(line);
        EXPECT_EQ(Get(*t, ""), line) << line;
    }
    auto t = LanguageTable::Parse("//first\nk=v\n=second\n");
    EXPECT_EQ(Get(*t, ""), "=second") << "the last one wins";
    EXPECT_EQ(Get(*t, "k"), "v");
}

TEST(LanguageTableTest, LastDuplicateWinsAndKeepsTheFirstPosition) {
    auto t = LanguageTable::Parse("x=1\ny=2\nx=3\n");
    EXPECT_EQ(Get(*t, "x"), "3");
    ASSERT_EQ(t->Size(), 2u);
    EXPECT_EQ(t->Entries()[0].key, "x");
    EXPECT_EQ(t->Entries()[0].value, "3");
    EXPECT_EQ(t->Entries()[1].key, "y");
}

TEST(LanguageTableTest, WindowsLineEndsReadLikeLineFeeds) {
    const std::string lf = "a=1\n\nb = two words\n//c\nd=x\\ny\n";
    std::string crlf;
    for (char c : lf) {
        if (c == '\n') {
            crlf += "\r\n";
        } else {
            crlf += c;
        }
    }
    auto a = LanguageTable::Parse(lf);
    auto b = LanguageTable::Parse(crlf);
    ASSERT_EQ(a->Size(), b->Size());
    for (size_t i = 0; i < a->Size(); ++i) {
        EXPECT_EQ(a->Entries()[i].key, b->Entries()[i].key);
        EXPECT_EQ(a->Entries()[i].value, b->Entries()[i].value);
    }
}

TEST(LanguageTableTest, TextIsReadAsUtf8) {
    auto t = LanguageTable::Parse(
        "\xEF\xBB\xBFhello=你好\nbad=a\xFF"
        "b\n");
    EXPECT_EQ(Get(*t, "hello"), "你好") << "a leading byte-order mark is not part of the first key";
    EXPECT_EQ(Get(*t, "bad"),
              "a\xEF\xBF\xBD"
              "b")
        << "broken bytes read as U+FFFD";
}

TEST(LanguageTableTest, EmptyTextGivesAnEmptyTable) {
    EXPECT_TRUE(LanguageTable::Parse("")->IsEmpty());
    EXPECT_TRUE(LanguageTable::Parse("\r\n\n\t\n")->IsEmpty());
    EXPECT_EQ(LanguageTable::Parse("k=v")->Find("missing"), nullptr);
}

TEST(LanguageTableTest, AssetRoundTripAndDamage) {
    const int32_t step = 0x25;
    const std::string text = "greeting=Hello {0}\nfarewell=Bye\n";
    auto packed = EncodeLanguageTable(text, step);
    ASSERT_TRUE(packed.ok());
    EXPECT_NE(packed.value()[1], 0x8B) << "the gzip header is scrambled";

    auto table = DecodeLanguageTable(packed.value(), step, 1 << 20);
    ASSERT_TRUE(table.ok()) << table.error();
    EXPECT_EQ(Get(*table.value(), "greeting"), "Hello {0}");

    auto wrongStep = DecodeLanguageTable(packed.value(), step + 1, 1 << 20);
    EXPECT_FALSE(wrongStep.ok());

    eng::codec::Bytes truncated(packed.value().begin(), packed.value().end() - 4);
    EXPECT_FALSE(DecodeLanguageTable(truncated, step, 1 << 20).ok());

    EXPECT_FALSE(DecodeLanguageTable(eng::codec::AsBytes("plain text"), step, 1 << 20).ok());
    EXPECT_FALSE(DecodeLanguageTable({}, step, 1 << 20).ok());

    EXPECT_FALSE(DecodeLanguageTable(packed.value(), step, 8).ok()) << "the inflated size is capped";
}

TEST(LanguageTableTest, ArbitraryBytesNeverBreakTheReader) {
    // Seeded noise and damaged copies of a real asset: every input gives a table or an error.
    std::mt19937 rng(7);
    const char alphabet[] = "ab=\\n\r\n/ \t\xE6\x97\xA5\xFF\x00";
    auto packed = EncodeLanguageTable("k=v\nx=y=z\n//c\n", 0x25);
    ASSERT_TRUE(packed.ok());
    for (int round = 0; round < 2000; ++round) {
        std::string text(rng() % 64, '\0');
        for (char& c : text) {
            c = alphabet[rng() % (sizeof alphabet - 1)];
        }
        auto table = LanguageTable::Parse(text);
        for (const auto& e : table->Entries()) {
            EXPECT_EQ(table->Find(e.key), &table->Entries()[&e - table->Entries().data()].value);
        }
        eng::codec::Bytes damaged = packed.value();
        damaged[rng() % damaged.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
        auto decoded = DecodeLanguageTable(damaged, 0x25, 1 << 16);
        if (decoded.ok()) {
            EXPECT_NE(decoded.value(), nullptr);
        }
    }
}

}  // namespace
}  // namespace wendle
