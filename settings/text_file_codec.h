// The item format of the program's small text files (the settings file and the exit-time file).
//
// Writing ("line print"): one item per line, every line ended by CR LF. A text goes out character
// for character, without quotes. A number goes out in decimal: a minus sign when it is negative,
// else one blank in the sign's place, then the digits without leading zeros, then one blank, so
// 6645 becomes " 6645 " and -60 becomes "-60 ".
//
// Reading ("list input"): one item per read, each read continuing where the previous one
// stopped. Blanks (space or tab) in front of an item are skipped. The comma or line end that
// closes an item is consumed together with the blanks in front of it, so every line written by
// line print reads back as exactly one item.
//
// Choices for the cases a hand-edited file can bring:
// - A line end is CR LF, a bare LF or a bare CR; each counts as one line end.
// - The last line needs no line end: the end of the file closes its item.
// - A read fails when only blanks remain before the end of the file. An empty line, or an empty
//   field before a comma, is an empty text item; a file that ends with a line end has no empty
//   item after it.
// - Unquoted text runs to the next comma or line end, and the blanks in front of that comma or
//   line end are part of it: a text line that holds no comma and begins neither with a blank
//   nor with a double quote reads back byte for byte. Its leading blanks are skipped like those
//   of every item. A number still ends at the first blank after its digits.
// - Quoted text (it begins with a double quote) runs to the next double quote and never past the
//   end of its line: a quote left open ends with the line. Anything between the closing quote
//   and the next comma or line end is skipped, so the line still counts as one item.
// - A number is an optional sign followed by at least one digit, and must end at a blank, a
//   comma, a line end or the end of the file. Anything else there ("12ab", "7.5"), an empty
//   item, or a value outside -32768..32767 makes the read fail. A number that ends at a blank
//   with more text after it on the line leaves that text for the next read ("12 34" is two
//   numbers).
// - After a failed read the reader stays failed: every later read fails too, and a failed read
//   leaves its target unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qw {

// Collects the lines of a text file in memory; the caller stores bytes() in one write.
class LinePrinter {
  public:
    void PrintText(std::string_view text);
    void PrintNumber(std::int16_t number);

    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads items from the whole contents of a text file.
class ListInput {
  public:
    explicit ListInput(std::string bytes);

    bool ReadText(std::string& item);
    bool ReadNumber(std::int16_t& item);

    bool failed() const { return failed_; }

  private:
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    char Peek() const { return bytes_[pos_]; }
    void SkipBlanks();
    void ConsumeLineEnd();
    void ConsumeSeparator();
    // Places the reader on the next item; false (and failed) at the end of the file.
    bool StartItem();
    bool Fail();

    std::string bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace qw
