// Date-time patterns: every field, literals and escapes, standard patterns, zones, and bad patterns.
#include <string>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "util/text/CompositeFormat.h"
#include "util/time/DateTimeFormat.h"

namespace wendle {
namespace {

// 2024-03-07 (a Thursday) 09:05:04.1234560
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    // A tick is 100 ns, so 1,234,560 ticks are 0.1234560 s. The final zero lets the tests tell
    // seven digits from six.
    return DateTime(2024, 3, 7, 9, 5, 4, kind).AddTicks(1'234'560);
}

TEST(DateTimeFormatTest, CustomFieldsAndLiterals) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    // The length of a run picks the form: yyyyy pads the year to five digits, while a single y
    // keeps its last two. A letter standing alone is a standard pattern, so g gives a whole date
    // and time, and the percent sign in %d is what asks for the day field. In 'it''s' two quoted
    // runs simply meet, which leaves no apostrophe.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-07 09:05:04"},
        {"yyyy-MM-dd(HH:mm)", "2024-03-07(09:05)"},
        {"d/M/yy H:m:s", "7/3/24 9:5:4"},
        {"ddd dddd MMM MMMM", "Thu Thursday Mar March"},
        {"yyyyy y yyy", "02024 24 2024"},
        {"hh:mm tt | h t", "09:05 AM | 9 A"},
        {"HHH mmm sss", "09 05 04"},
        {"fff ffffff fffffff", "123 123456 1234560"},
        {"ss.FFF", "04.123"},
        {"'yyyy' \"MM\" \\d", "yyyy MM d"},
        {"'it''s'", "its"},
        {"%d", "7"},
        {"%M.%d", "3.7"},
        {"g", "03/07/2024 09:05"},
        {"gg yyyy", "A.D. 2024"},
        {"<#> [=] ,;!", "<#> [=] ,;!"},
        {"at hh", "aA 09"},  // every letter that names a field is one, inside words too
    };
    for (const Case& c : cases) {
        auto r = TryFormatDateTime(Sample(), c.pattern);
        // The result is dereferenced below, so a failure has to end the test here, with the reason
        // in the message.
        ASSERT_TRUE(r) << c.pattern << ": " << r.error();
        EXPECT_EQ(*r, c.text) << c.pattern;
    }
    // An afternoon hour, noon and midnight on the 12-hour clock.
    EXPECT_EQ(FormatDateTime(DateTime(2024, 1, 1, 15, 0, 0), "h tt"), "3 PM");
    // On the 12-hour clock both 12 and 0 show as 12, and just the AM or PM tells them apart.
    EXPECT_EQ(FormatDateTime(DateTime(2024, 1, 1, 12, 0, 0), "hh tt"), "12 PM");
    EXPECT_EQ(FormatDateTime(DateTime(2024, 1, 1, 0, 0, 0), "hh tt"), "12 AM");
    // A fraction of only zeros disappears with its point.
    EXPECT_EQ(FormatDateTime(DateTime(2024, 1, 1, 0, 0, 5), "ss.FFF"), "05");
    // The lower-case form keeps its zeros, unlike the upper-case one above.
    EXPECT_EQ(FormatDateTime(DateTime(2024, 1, 1, 0, 0, 5), "ss.fff"), "05.000");
}

TEST(DateTimeFormatTest, StandardPatternsAndZones) {
    eng::test::ScopedTimeZone tz("Asia/Shanghai");
    struct Case {
        DateTimeKind kind;
        const char* pattern;
        const char* text;
    };
    // The kind decides whether the time is shifted. R moves a Local time back 8 hours to 01:05 but
    // prints an Unspecified one as it is, while U takes Unspecified as local and shifts it. The
    // lower-case u adds a Z without any shift. K is empty for Unspecified, although zzz still
    // prints the local offset.
    const Case cases[] = {
        {DateTimeKind::Unspecified, "d", "03/07/2024"},
        {DateTimeKind::Unspecified, "D", "Thursday, 07 March 2024"},
        {DateTimeKind::Unspecified, "f", "Thursday, 07 March 2024 09:05"},
        {DateTimeKind::Unspecified, "F", "Thursday, 07 March 2024 09:05:04"},
        {DateTimeKind::Unspecified, "G", "03/07/2024 09:05:04"},
        {DateTimeKind::Unspecified, "M", "March 07"},
        {DateTimeKind::Unspecified, "s", "2024-03-07T09:05:04"},
        {DateTimeKind::Unspecified, "t", "09:05"},
        {DateTimeKind::Unspecified, "T", "09:05:04"},
        {DateTimeKind::Unspecified, "u", "2024-03-07 09:05:04Z"},
        {DateTimeKind::Unspecified, "Y", "2024 March"},
        {DateTimeKind::Unspecified, "o", "2024-03-07T09:05:04.1234560"},
        {DateTimeKind::Utc, "o", "2024-03-07T09:05:04.1234560Z"},
        {DateTimeKind::Local, "o", "2024-03-07T09:05:04.1234560+08:00"},
        {DateTimeKind::Local, "R", "Thu, 07 Mar 2024 01:05:04 GMT"},
        {DateTimeKind::Unspecified, "R", "Thu, 07 Mar 2024 09:05:04 GMT"},
        {DateTimeKind::Unspecified, "U", "Thursday, 07 March 2024 01:05:04"},
        {DateTimeKind::Utc, "z|zz|zzz|K", "+0|+00|+00:00|Z"},
        {DateTimeKind::Local, "z|zz|zzz|K", "+8|+08|+08:00|+08:00"},
        {DateTimeKind::Unspecified, "zzz|K", "+08:00|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateTime(Sample(c.kind), c.pattern), c.text)
            << c.pattern << " kind " << static_cast<int>(c.kind);
    }
    // The zone is replaced while the outer one is still in scope, so the offset must be read anew
    // for each call. Kolkata has a half-hour offset, which zzz shows and z cuts to the hour.
    eng::test::ScopedTimeZone kolkata("Asia/Kolkata");
    EXPECT_EQ(FormatDateTime(Sample(DateTimeKind::Local), "zzz z"), "+05:30 +5");
    // A negative offset; on 7 March New York is still on standard time.
    eng::test::ScopedTimeZone ny("America/New_York");
    EXPECT_EQ(FormatDateTime(Sample(DateTimeKind::Local), "zzz zz"), "-05:00 -05");
}

TEST(DateTimeFormatTest, MalformedPatternsFailWithAReason) {
    // In order: nothing at all, a single letter that is no standard pattern, eight fraction digits
    // where seven is the most, a quote left open, an escape with nothing after it, a percent sign
    // with nothing after it, and a percent sign followed by another.
    const char* bad[] = {"", "q", "ffffffff", "'unclosed", "yyyy\\", "%", "%%d"};
    for (const char* p : bad) {
        // Both entry points must agree: one returns the reason as an error value, the other throws
        // FormatError for the same pattern.
        auto r = TryFormatDateTime(Sample(), p);
        EXPECT_FALSE(r) << p;
        EXPECT_FALSE(r.error().empty()) << p;
        EXPECT_THROW((void)FormatDateTime(Sample(), p), text::FormatError) << p;
    }
}

}  // namespace
}  // namespace wendle
