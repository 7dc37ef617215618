/*
 * Pins exact results of the text helpers: formatting by placeholder, pattern and culture, letter
 * case, whole numbers, sorting, dates and CSV. The tests do not depend on each other, and many run
 * through a table of inputs. Where a date's offset or local time matters, InTimeZone fixes the
 * zone for the length of the test, so the machine's own setting plays no part.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/csv.h"
#include "platform/text/format.h"

namespace tessary {
namespace {

// Sets TZ for its lifetime, then puts the earlier value back. The optional tells a variable that
// was unset, and is removed again, from one that was empty.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) {
        // The text is copied, because the setenv below may invalidate the pointer from getenv.
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", zone, 1);
    }
    ~InTimeZone() { previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> previous;
};

// A POSIX rule, in which -1 means one hour ahead of UTC. Summer time runs from the last Sunday of
// March to the last Sunday of October.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(Format, FillsPlaceholdersInAnyOrderWithTheirPatterns) {
    // Doubled braces stand for literal ones, so three in a row are a literal brace and the edge of
    // a placeholder.
    EXPECT_EQ(Format("{1}_{0:00} {{{0}}}", 7, "day"), "day_07 {7}");
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 12), "[  12|12  ]");
    // The last argument is 2^53 + 1, which a double cannot hold.
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, u'É', 0.1F, int64_t{9'007'199'254'740'993}),
              "True É 0.1 9007199254740993");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss.fff} {1}", DateTime(2024, 3, 5, 7, 8, 9), TimeSpan(1, 1, 1, 1)),
              "2024-03-05 07:08:09.000 1.01:01:01");
}

TEST(Format, RefusesMalformedFormats) {
    // There is one argument, so {1} points past the end.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{name}", "{-1}"}) {
        EXPECT_THROW(Format(format, 1), FormatException) << format;
    }
}

TEST(Format, NumbersFollowThePatternAndTheCulture) {
    const struct {
        double value;
        const char *pattern, *culture, *expected;
    } cases[] = {
        {1234.5, "#,##0.", "en_US", "1,235"},
        {1234567, "#,##0.", "de_DE", "1.234.567"},
        {1234.5, "N2", "fr_FR", "1\u00a0234,50"},
        {2.5, "#,##0.##", "da_DK", "2,5"},
        {2, "#,##0.##", "pt_BR", "2"},
        {999.995, "N2", "en-US", "1,000.00"},
        {2.675, "F2", "it_IT", "2,68"},
        {-0.4, "N0", "es_ES", "0"},
        {-1234, "N0", "nl_NL", "-1.234"},
        {0, "00", "en_US", "00"},
    };
    // Halves round away from zero: 1234.5 gives 1,235. The double nearest 2.675 lies just below
    // it, yet 2,68 is expected, so rounding must follow the decimal text. A value that rounds to
    // zero, such as -0.4, loses its sign.
    for (const auto& [value, pattern, culture, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern, *Culture::Find(culture)), expected) << pattern << " in " << culture;
    }
}

TEST(Strings, UpperCasingKeepsOneLetterForOneLetter) {
    // The ß stays as it is, since SS would turn one letter into two.
    EXPECT_EQ(ToUpper("straße æøå éñ"), "STRAßE ÆØÅ ÉÑ");
    EXPECT_EQ(ToUtf16("BLÅBÆR").size(), 6U);
    EXPECT_EQ(ToUtf8(ToUtf16("a🦊é")), "a🦊é");
    EXPECT_EQ(CapitalizeFirst("januar 2026"), "Januar 2026");
    EXPECT_EQ(CapitalizeFirst("écrit ÉTÉ"), "Écrit ÉTÉ");
    EXPECT_EQ(CapitalizeFirst(""), "");
}

TEST(Strings, NumbersParseOnlyWhole) {
    // A surrounding space, a plus sign and a trailing carriage return are accepted; 2147483648
    // below is one more than an int holds.
    EXPECT_EQ(TryParseInt(" +12\r"), 12);
    for (const char* text : {"", "12a", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(TryParseInt(text)) << text;
}

TEST(Culture, SortsAsItsReadersDo) {
    // By bytes, É and Ä would come after every plain letter. French and German sort them near E
    // and A, while Danish puts Æ after Z.
    EXPECT_LT(Culture::Find("fr_FR")->Compare("ÉTÉ", "FEU"), 0);
    EXPECT_LT(Culture::Find("de_DE")->Compare("ÄPFEL", "ZUG"), 0);
    EXPECT_GT(Culture::Find("da_DK")->Compare("ÆBLE", "ZEBRA"), 0);
}

TEST(DateTime, CountsTicksFromYearOne) {
    const DateTime date(2024, 2, 29, 13, 0, 0);
    EXPECT_EQ(date.Ticks(), 638'448'084'000'000'000);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    // 2025 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(date.AddYears(1), DateTime(2025, 2, 28, 13));
    EXPECT_EQ(date.AddMonths(-3), DateTime(2023, 11, 29, 13));
    EXPECT_EQ(date.ToString("dddd d MMMM 'at' H:mm", *Culture::Find("fr_FR")), "jeudi 29 février at 13:00");
    // Results beyond either end of the range stop at that end.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToString("o"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(date + TimeSpan::MaxValue(), DateTime::MaxValue());
}

TEST(DateTime, StoredFormsRoundTripWithTheirZone) {
    const InTimeZone zone(CentralEurope);
    for (const char* text : {"2024-05-06T14:03:07.1234567+02:00", "2024-01-06T14:03:07.0000000+01:00",
                             "2024-05-06T14:03:07.5000000Z", "2024-05-06T00:00:00.0000000"}) {
        EXPECT_EQ(DateTime::TryParse(text).value().ToString("o"), text);
    }
    // 10:00 at -04:00 is 14:00 UTC, which is 16:00 in this zone in May. The slashed form below has
    // the month first.
    EXPECT_EQ(DateTime::TryParse("2024-05-06T10:00:00-04:00"), DateTime(2024, 5, 6, 16));
    EXPECT_EQ(DateTime::TryParse("05/06/2024 14:03:07"), DateTime(2024, 5, 6, 14, 3, 7));
    for (const char* text : {"", "2023-02-29", "2024-05-06T25:00", "2024-05-06 x", "638448084000000000"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, ConvertsOnBothSidesOfASummerTimeChange) {
    const InTimeZone zone(CentralEurope);
    // The clock changes at 01:00 UTC: 00:30 UTC is 01:30 local time, 01:30 UTC is already 03:30,
    // and the local hour 2 does not occur.
    for (const auto& [utcHour, localHour] : {std::pair{0, 1}, {1, 3}}) {
        const DateTime utc(2024, 3, 31, utcHour, 30, 0, DateTimeKind::Utc);
        EXPECT_EQ(utc.ToLocalTime().Hour(), localHour);
        EXPECT_EQ(utc.ToLocalTime().ToUnixMilliseconds(), utc.ToUnixMilliseconds());
    }
}

TEST(Csv, ReadsQuotesCommentsAndBlankLines) {
    // The cell with "#c" holds a line that starts like a comment, but inside quotes it is content.
    const std::vector<CsvRow> rows{{"Key", "en_US"}, {"A", " a, \"b\"\n#c"}, {"B", ""}};
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBFKey , en_US\r\n# note\n\nA,\" a, \"\"b\"\"\n#c\"\r\nB,"), rows);
    EXPECT_EQ(ParseCsv(FormatCsvRow(rows[1])).at(0), rows[1]);
    EXPECT_THROW(ParseCsv("A,\"open"), std::runtime_error);
}

}  // namespace
}  // namespace tessary
