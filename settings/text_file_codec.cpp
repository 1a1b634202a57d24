#include "settings/text_file_codec.h"

#include <utility>

namespace qw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char kLineEnd[] = "\r\n";

}  // namespace

void LinePrinter::PrintText(std::string_view text) {
    bytes_.append(text);
    bytes_.append(kLineEnd);
}

void LinePrinter::PrintNumber(std::int16_t number) {
    // Widened first: the magnitude of -32768 does not fit in 16 bits.
    const int value = number;
    bytes_.push_back(value < 0 ? '-' : ' ');
    bytes_.append(std::to_string(value < 0 ? -value : value));
    bytes_.push_back(' ');
    bytes_.append(kLineEnd);
}

ListInput::ListInput(std::string bytes) : bytes_(std::move(bytes)) {}

void ListInput::SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) ++pos_;
}

void ListInput::ConsumeLineEnd() {
    const char first = Peek();
    ++pos_;
    if (first == '\r' && !AtEnd() && Peek() == '\n') ++pos_;
}

void ListInput::ConsumeSeparator() {
    SkipBlanks();
    if (AtEnd()) return;
    if (Peek() == ',') {
        ++pos_;
    } else if (IsLineEnd(Peek())) {
        ConsumeLineEnd();
    }
}

bool ListInput::Fail() {
    failed_ = true;
    return false;
}

bool ListInput::StartItem() {
    if (failed_) return false;
    SkipBlanks();
    if (AtEnd()) return Fail();
    return true;
}

bool ListInput::ReadText(std::string& item) {
    if (!StartItem()) return false;

    if (Peek() == '"') {
        ++pos_;
        const std::size_t begin = pos_;
        while (!AtEnd() && Peek() != '"' && !IsLineEnd(Peek())) ++pos_;
        item.assign(bytes_, begin, pos_ - begin);
        if (!AtEnd() && Peek() == '"') ++pos_;
        // Whatever follows the closing quote on this field is not part of any item.
        while (!AtEnd() && Peek() != ',' && !IsLineEnd(Peek())) ++pos_;
        ConsumeSeparator();
        return true;
    }

    // Unquoted text runs to the comma or line end, its trailing blanks included, so a line that
    // line print wrote comes back byte for byte.
    const std::size_t begin = pos_;
    while (!AtEnd() && Peek() != ',' && !IsLineEnd(Peek())) ++pos_;
    item.assign(bytes_, begin, pos_ - begin);
    ConsumeSeparator();
    return true;
}

bool ListInput::ReadNumber(std::int16_t& item) {
    if (!StartItem()) return false;

    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
        negative = Peek() == '-';
        ++pos_;
    }
    if (AtEnd() || !IsDigit(Peek())) return Fail();

    // The magnitude is bounded by 32768 before it can grow past int.
    const int limit = negative ? 32768 : 32767;
    int magnitude = 0;
    while (!AtEnd() && IsDigit(Peek())) {
        magnitude = magnitude * 10 + (Peek() - '0');
        if (magnitude > limit) return Fail();
        ++pos_;
    }
    if (!AtEnd() && !IsBlank(Peek()) && Peek() != ',' && !IsLineEnd(Peek())) return Fail();

    item = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
    ConsumeSeparator();
    return true;
}

}  // namespace qw
