/*
 * Pins down the line format that LinePrinter writes and the rules by which ListInput takes it
 * apart again. The printer ends each item with CR LF; the reader also splits at commas, skips
 * blanks in front of an item, takes off quotes and refuses everything after its first failed read.
 * The input tables hold the expected reads as short strings, which ParseRead decodes and RunReads
 * plays in order against a single ListInput. The round trip tests feed the printer's bytes to the
 * reader and so show which values survive the way there and back.
 */
#include "settings/text_file_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qw {
namespace {

struct NumberLine {
    std::int16_t number;
    std::string bytes;
};

// The sign place holds a blank or a minus, so 7 gives " 7 " and -60 gives "-60 ". The lowest
// value, -32768, has no positive counterpart in sixteen bits, so it catches a printer that negates
// within that type.
TEST(LinePrintTest, NumbersHaveSignPlaceDigitsAndOneBlank) {
    const std::vector<NumberLine> cases = {
        {0, " 0 \r\n"},    {7, " 7 \r\n"},         {10, " 10 \r\n"},        {6645, " 6645 \r\n"},
        {-60, "-60 \r\n"}, {32767, " 32767 \r\n"}, {-32768, "-32768 \r\n"}, {-1, "-1 \r\n"},
    };
    for (const NumberLine& c : cases) {
        // The bytes of a printer add up over its calls, so each case needs a new one.
        LinePrinter out;
        out.PrintNumber(c.number);
        EXPECT_EQ(out.bytes(), c.bytes) << "number " << c.number;
    }
}

// Nothing is escaped, so some of these texts do not read back as one item: "a, b,c" would come
// back as three.
TEST(LinePrintTest, TextsGoOutCharacterForCharacterWithoutQuotes) {
    const std::vector<std::string> texts = {
        "Gridlarken 2_2 ini file",
        "a, b,c",
        "",
        "  leading",
        "trailing  ",
        "\"quoted\"",
        "tab\there",
    };
    for (const std::string& text : texts) {
        LinePrinter out;
        out.PrintText(text);
        EXPECT_EQ(out.bytes(), text + "\r\n") << "text [" << text << "]";
    }
}

TEST(LinePrintTest, ItemsFollowEachOtherLineByLine) {
    LinePrinter out;
    out.PrintText("Quirkwall 4_0 ini file");
    out.PrintText("x");
    out.PrintNumber(6645);
    out.PrintNumber(-60);
    EXPECT_EQ(out.bytes(), "Quirkwall 4_0 ini file\r\nx\r\n 6645 \r\n-60 \r\n");
}

// One read and what it must give: "T:<text>" or "N:<number>" for a read that succeeds, "T!" or
// "N!" for a read that fails.
struct Read {
    char kind;
    bool ok;
    std::string text;
    int number = 0;
};

// "N:-60" becomes a number read that must give -60, "T:" a text read that must give the empty
// text, and "N!" a number read that must fail. The string needs at least two characters, or at()
// throws.
Read ParseRead(const std::string& expected) {
    Read read{expected.at(0), expected.at(1) == ':', "", 0};
    if (read.ok) {
        const std::string value = expected.substr(2);
        if (read.kind == 'N') {
            read.number = std::stoi(value);
        } else {
            read.text = value;
        }
    }
    return read;
}

// The reads run one after another on the same input. A last entry of "T!" or "N!" after successful
// reads also shows that no further item is left.
struct InputCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> reads;
};

// An assertion that fails leaves this function only: the rest of this case is skipped, as its
// reads would start from a wrong position, while the caller goes on to the next case.
void RunReads(const InputCase& c) {
    ListInput input(c.bytes);
    for (std::size_t k = 0; k < c.reads.size(); ++k) {
        const Read want = ParseRead(c.reads[k]);
        SCOPED_TRACE(std::string(c.name) + ", read " + std::to_string(k + 1) + " " + c.reads[k]);
        if (want.kind == 'N') {
            std::int16_t got = 0;
            ASSERT_EQ(input.ReadNumber(got), want.ok);
            if (want.ok) {
                EXPECT_EQ(got, want.number);
            }
        } else {
            std::string got;
            ASSERT_EQ(input.ReadText(got), want.ok);
            if (want.ok) {
                EXPECT_EQ(got, want.text);
            }
        }
    }
}

// Blanks alone are an item only if a line end follows: "   \r\n" gives an empty text, but the
// blanks that end "a\r\n   " give a failed read. CR LF counts as one line end, so "a\r\n\nb" has
// exactly one empty line between a and b. After a closing quote the rest of the field is dropped:
// "abc"def,ghi gives abc and then ghi.
TEST(ListInputTest, TextItems) {
    const std::vector<InputCase> cases = {
        {"plain line", "Gridlarken 2_2 ini file\r\n", {"T:Gridlarken 2_2 ini file", "T!"}},
        {"comma splits a line", "abc,def\r\nnext\r\n", {"T:abc", "T:def", "T:next", "T!"}},
        {"blanks before a comma or line end stay",
         "  abc  ,  def  \r\n",
         {"T:abc  ", "T:def  ", "T!"}},
        {"quoted text keeps commas", "\"a, b\"\r\nc\r\n", {"T:a, b", "T:c"}},
        {"quoted text keeps its blanks", "  \" x \"  \r\n", {"T: x ", "T!"}},
        {"quoted text then more characters", "\"abc\"def,ghi\r\n", {"T:abc", "T:ghi", "T!"}},
        {"quoted text then more characters to the line end",
         "\"abc\" junk\r\nnext",
         {"T:abc", "T:next"}},
        {"quote left open ends with its line", "\"abc\r\nnext\r\n", {"T:abc", "T:next", "T!"}},
        {"quote in the middle of unquoted text", "ab\"c\r\n", {"T:ab\"c"}},
        {"empty line is an empty item", "\r\nabc\r\n", {"T:", "T:abc", "T!"}},
        {"line of blanks is an empty item", "   \r\nabc\r\n", {"T:", "T:abc"}},
        {"empty field before a comma", ",x\r\n", {"T:", "T:x", "T!"}},
        {"leading tabs are skipped, trailing ones kept", "\tabc\t\r\n", {"T:abc\t", "T!"}},
        {"bare LF line ends", "a\nb\n", {"T:a", "T:b", "T!"}},
        {"bare CR line ends", "a\rb\r", {"T:a", "T:b", "T!"}},
        {"mixed line ends", "a\r\n\nb", {"T:a", "T:", "T:b", "T!"}},
        {"last line without a line end", "a\r\nlast", {"T:a", "T:last", "T!"}},
        {"empty file", "", {"T!"}},
        {"only blanks before the end", "a\r\n   ", {"T:a", "T!"}},
        {"number line read as text", " 6645 \r\n", {"T:6645 ", "T!"}},
    };
    for (const InputCase& c : cases) RunReads(c);
}

// A number takes the blanks and the one comma or line end behind it along, so "12 , 34" has no
// empty field and the text after " 5 \r\n" is abc, not an empty item. A field must be a number as
// a whole: 12ab and 7.5 fail and do not give 12 or 7.
TEST(ListInputTest, NumberItems) {
    const std::vector<InputCase> cases = {
        {"line print numbers", " 6645 \r\n-60 \r\n 0 \r\n", {"N:6645", "N:-60", "N:0", "N!"}},
        {"range limits", " 32767 \r\n-32768 \r\n", {"N:32767", "N:-32768"}},
        {"just above the range", " 32768 \r\n", {"N!"}},
        {"just below the range", "-32769 \r\n", {"N!"}},
        {"far out of range", "99999999999999999999\r\n", {"N!"}},
        {"plus sign and leading zeros", "+5\r\n007\r\n-0\r\n", {"N:5", "N:7", "N:0"}},
        {"comma between numbers", "12,34\r\n", {"N:12", "N:34", "N!"}},
        {"blank and comma between numbers", "12 , 34\r\n", {"N:12", "N:34", "N!"}},
        {"a blank ends a number", "12 34\r\n", {"N:12", "N:34", "N!"}},
        {"last line without a line end", " 30", {"N:30", "N!"}},
        {"bare LF", "1\n2\n", {"N:1", "N:2", "N!"}},
        {"number then text", " 5 \r\nabc\r\n", {"N:5", "T:abc"}},
        {"digits followed by junk", "12ab\r\n", {"N!"}},
        {"decimal point", "7.5\r\n", {"N!"}},
        {"not a number", "abc\r\n", {"N!"}},
        {"sign alone", "- \r\n", {"N!"}},
        {"empty line", "\r\n 5 \r\n", {"N!"}},
        {"empty field", ",5\r\n", {"N!"}},
        {"quoted number", "\"12\"\r\n", {"N!"}},
        {"end of file", "", {"N!"}},
    };
    for (const InputCase& c : cases) RunReads(c);
}

// The failure sticks. The x is no number, and from then on the reads fail whatever follows,
// including the good line with 12, and leave their targets alone.
TEST(ListInputTest, FailedReadLeavesTargetAndStopsLaterReads) {
    ListInput input("x\r\n 12 \r\ntext\r\n");
    std::int16_t number = 99;
    EXPECT_FALSE(input.ReadNumber(number));
    EXPECT_EQ(number, 99);
    EXPECT_TRUE(input.failed());

    std::string text = "kept";
    EXPECT_FALSE(input.ReadText(text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(input.ReadNumber(number));
    EXPECT_EQ(number, 99);
}

// Cut down to sixteen bits, 40000 would become -25536; the read must fail instead and keep the 5.
TEST(ListInputTest, OutOfRangeNumberLeavesTarget) {
    ListInput input(" 40000 \r\n");
    std::int16_t number = 5;
    EXPECT_FALSE(input.ReadNumber(number));
    EXPECT_EQ(number, 5);
}

TEST(LinePrintRoundTripTest, EverySixteenBitNumberReadsBack) {
    LinePrinter out;
    // The counter is an int because a sixteen-bit one could never pass 32767 to end the loop.
    for (int n = -32768; n <= 32767; ++n) out.PrintNumber(static_cast<std::int16_t>(n));
    ListInput input(out.bytes());
    for (int n = -32768; n <= 32767; ++n) {
        std::int16_t got = 0;
        // Stops at the first mismatch, since a failed read would make all the following ones fail
        // too.
        ASSERT_TRUE(input.ReadNumber(got)) << n;
        ASSERT_EQ(got, n);
    }
    std::int16_t extra = 0;
    EXPECT_FALSE(input.ReadNumber(extra));
}

// A comma would split a text, a blank in front would be skipped and a quote in front would be
// taken off. Elsewhere in the text, blanks and quotes stay, as in ab"c.
TEST(LinePrintRoundTripTest, TextsWithoutCommaLeadingBlankOrQuoteReadBack) {
    const std::vector<std::string> texts = {
        "Gridlarken 2_2 ini file",
        "Quirkwall 4_0 ini file",
        "",
        "x",
        "inner  blanks",
        "ab\"c",
        "semi;colon",
        "-12",
        "trailing blanks  ",
        "trailing tab\t",
        "x ",
        "  ",
    };
    LinePrinter out;
    for (const std::string& text : texts) out.PrintText(text);
    ListInput input(out.bytes());
    for (const std::string& text : texts) {
        std::string got;
        ASSERT_TRUE(input.ReadText(got)) << text;
        // A text of blanks only begins with a blank: the blanks in front of an item are skipped,
        // so it reads back as the empty text.
        EXPECT_EQ(got, text == "  " ? "" : text);
    }
    std::string extra;
    EXPECT_FALSE(input.ReadText(extra));
}

// The items have the shape of the settings file, two texts and five numbers, so a number read that
// left its line end behind would show up in the next item.
TEST(LinePrintRoundTripTest, MixedItemsEachReadAsOneItem) {
    LinePrinter out;
    out.PrintText("header");
    out.PrintText("settings text");
    out.PrintNumber(6645);
    out.PrintNumber(9575);
    out.PrintNumber(-60);
    out.PrintNumber(30);
    out.PrintNumber(1);
    ListInput input(out.bytes());
    std::string header;
    std::string text;
    std::int16_t numbers[5] = {};
    ASSERT_TRUE(input.ReadText(header));
    ASSERT_TRUE(input.ReadText(text));
    for (std::int16_t& n : numbers) ASSERT_TRUE(input.ReadNumber(n));
    EXPECT_EQ(header, "header");
    EXPECT_EQ(text, "settings text");
    EXPECT_EQ(numbers[0], 6645);
    EXPECT_EQ(numbers[1], 9575);
    EXPECT_EQ(numbers[2], -60);
    EXPECT_EQ(numbers[3], 30);
    EXPECT_EQ(numbers[4], 1);
    // The blank and CR LF after the last number do not count as one more, empty text.
    EXPECT_FALSE(input.ReadText(text));
}

}  // namespace
}  // namespace qw
