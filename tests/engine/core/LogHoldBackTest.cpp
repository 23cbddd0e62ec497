// The hold-back of repeated log lines: what passes, what is counted, the count lines and the bound.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogHoldBack.h"

namespace {

using eng::LogHoldBack;
using eng::LogHoldBackSettings;
using eng::LogType;

// "E text" / "W text": what reaches the sink, with its kind.
std::string Shown(LogType type, std::string_view text) {
    // Whatever is not an error is shown as "W", which is enough for the two kinds used here.
    return std::string(type == LogType::Error ? "E " : "W ") + std::string(text);
}

TEST(LogHoldBackTest, TheFirstFewOfAKindPassAndOneLinePerKindCountsTheRest) {
    using Lines = std::vector<std::pair<LogType, std::string>>;
    const auto repeat = [](LogType type, const std::string& text, int times) {
        return Lines(static_cast<size_t>(times), {type, text});
    };
    // Both ends are included, so 1 to 13 gives 13 lines. They differ in nothing but the number,
    // which stands inside the text and not at its end.
    const auto numbered = [](const std::string& prefix, int from, int to) {
        Lines lines;
        for (int i = from; i <= to; ++i) {
            lines.emplace_back(LogType::Error, prefix + std::to_string(i) + " refused");
        }
        return lines;
    };
    // Takes the first list by value, so it can be extended and returned without changing the
    // caller's.
    const auto both = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const LogType E = LogType::Error;
    const LogType W = LogType::Warning;
    const struct {
        const char* why;
        // The four numbers, as the cases use them: how many lines of one text pass, how many of
        // one kind pass, how many texts are remembered, and how many leading characters tell texts
        // apart. Empty braces take the defaults.
        LogHoldBackSettings settings;
        Lines in;
        // Includes count lines that appear before the flush. With room for two texts, the third,
        // "c", first brings out the count for "a" and then passes; after that "a" passes again, as
        // all counting has started over.
        std::vector<std::string> written;  // as the lines come
        // One line per kind that had lines held, in the order in which their first line was held:
        // in the case of turns, b is held before a. The line quotes the first text held, such as
        // "instance 11" after ten have passed.
        std::vector<std::string> flushed;  // by Flush at the end
    } cases[] = {
        {"different texts all pass", {}, {{E, "a"}, {E, "b"}, {W, "c"}}, {"E a", "E b", "W c"}, {}},
        {"one text: three, then a count",
         {},
         repeat(E, "a", 7),
         {"E a", "E a", "E a"},
         {"E held back 4 more lines like: a"}},
        {"texts that differ in their numbers: ten, then a count",
         {},
         numbered("instance ", 1, 13),
         {"E instance 1 refused", "E instance 2 refused", "E instance 3 refused", "E instance 4 refused",
          "E instance 5 refused", "E instance 6 refused", "E instance 7 refused", "E instance 8 refused",
          "E instance 9 refused", "E instance 10 refused"},
         {"E held back 3 more lines like: instance 11 refused"}},
        {"a number run of any length is one kind",
         {},
         both(numbered("id ", 1, 10), {{E, "id 123456 refused"}}),
         {"E id 1 refused", "E id 2 refused", "E id 3 refused", "E id 4 refused", "E id 5 refused", "E id 6 refused",
          "E id 7 refused", "E id 8 refused", "E id 9 refused", "E id 10 refused"},
         {"E held back 1 more lines like: id 123456 refused"}},
        {"the same text of another log kind counts apart",
         {},
         both(repeat(W, "x", 4), repeat(E, "x", 5)),
         {"W x", "W x", "W x", "E x", "E x", "E x"},
         {"W held back 1 more lines like: x", "E held back 2 more lines like: x"}},
        {"kinds taking turns are each counted",
         {},
         {{E, "a"}, {E, "b"}, {E, "a"}, {E, "b"}, {E, "a"}, {E, "b"}, {E, "b"}, {E, "a"}, {E, "b"}},
         {"E a", "E b", "E a", "E b", "E a", "E b"},
         {"E held back 2 more lines like: b", "E held back 1 more lines like: a"}},
        {"past the texts remembered, the counts are told and counting starts afresh",
         {3, 10, 2, 512},
         both(repeat(E, "a", 4), {{E, "b"}, {E, "c"}, {E, "a"}}),
         {"E a", "E a", "E a", "E b", "E held back 1 more lines like: a", "E c", "E a"},
         {}},
        {"the texts of a kind past its ten are not remembered, so they never reach the bound of texts",
         {3, 10, 20, 512},
         numbered("frame ", 1, 100),
         {"E frame 1 refused", "E frame 2 refused", "E frame 3 refused", "E frame 4 refused", "E frame 5 refused",
          "E frame 6 refused", "E frame 7 refused", "E frame 8 refused", "E frame 9 refused", "E frame 10 refused"},
         {"E held back 90 more lines like: frame 11 refused"}},
        {"long texts are told apart by their start",
         {1, 10, 1024, 6},
         {{E, "start-1"}, {E, "start-2"}, {E, "other"}},
         {"E start-1", "E other"},
         {"E held back 1 more lines like: start-2"}},
    };
    // In the case of 100 frames with room for 20 texts, ten pass and 90 are held; remembering the
    // held texts too would reach the bound and bring out a count early. With a start of six
    // characters, "start-1" and "start-2" are one text, yet the count line shows the held one in
    // full.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogHoldBack holdBack(c.settings);
        std::vector<std::string> out;
        const LogHoldBack::Sink sink = [&](LogType type, std::string_view text) { out.push_back(Shown(type, text)); };
        for (const auto& [type, text] : c.in) {
            holdBack.Write(type, text, sink);
        }
        EXPECT_EQ(out, c.written);
        // The sink keeps appending to the same list, so it is emptied here to see the lines of the
        // flush alone.
        out.clear();
        holdBack.Flush(sink);
        EXPECT_EQ(out, c.flushed);
        EXPECT_EQ(holdBack.Held(), 0u) << "a flush forgets what it told";
        // After a flush every kind starts afresh.
        out.clear();
        if (!c.in.empty()) {
            // Repeats the first line of the case. For a text already past its limit, such as the
            // "a" sent seven times, it would be held if the flush had kept the old counts.
            holdBack.Write(c.in.front().first, c.in.front().second, sink);
            EXPECT_EQ(out.size(), 1u);
        }
    }
}

TEST(LogHoldBackTest, LinesOfANamedKindAreSimilarWhateverTheirTextsAndApartFromOtherLines) {
    // Four lines of one kind may pass. The limit of three per text plays no part, as no text comes
    // twice.
    LogHoldBack holdBack(LogHoldBackSettings{3, 4, 1024, 512});
    std::vector<std::string> out;
    const LogHoldBack::Sink sink = [&](LogType type, std::string_view text) { out.push_back(Shown(type, text)); };
    for (const char* key : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"}) {
        // The texts differ in words and not in numbers, so it is the kind given here that joins
        // them. The first four pass; epsilon and zeta are held.
        holdBack.Write(LogType::Warning, std::string("variable ") + key, "variable", sink);
    }
    // The four places of the named kind are used up, so this line gets through only because it is
    // not counted with them, although its text looks alike.
    holdBack.Write(LogType::Warning, "variable omega", sink);  // no kind: a text of its own
    // Another named kind has its own count and starts at its first line.
    holdBack.Write(LogType::Warning, "badge x", "badge", sink);
    EXPECT_EQ(out, (std::vector<std::string>{"W variable alpha", "W variable beta", "W variable gamma",
                                             "W variable delta", "W variable omega", "W badge x"}));
    EXPECT_EQ(holdBack.Held(), 2u);
    out.clear();
    holdBack.Flush(sink);
    // Two lines were held and are told in one, which quotes the first of them.
    EXPECT_EQ(out, std::vector<std::string>{"W held back 2 more lines like: variable epsilon"});
}

}  // namespace
