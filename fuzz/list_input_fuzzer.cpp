// Fuzz target for list input, the reader of the program's text files.
//
// Any bytes: every read ends, a successful read consumes at least one byte, and once a read has
// failed every later one fails too. Items made from the bytes: what line print writes reads back
// the same, numbers always, texts when they hold no comma or line end and begin neither with a
// blank nor with a double quote.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "settings/text_file_codec.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

bool ReadsBack(const std::string& text) {
    if (text.find_first_of(",\r\n") != std::string::npos) return false;
    return text.empty() || (text[0] != ' ' && text[0] != '\t' && text[0] != '"');
}

void ReadAnyBytes(const std::string& bytes) {
    qw::ListInput in(bytes);
    std::string text;
    std::int16_t number = 0;
    // Each successful read consumes a byte, so this many reads reach the end.
    for (std::size_t k = 0; k <= bytes.size(); ++k) {
        // The byte at k chooses the kind of the read, so texts and numbers mix.
        const bool asText = k >= bytes.size() || (static_cast<unsigned char>(bytes[k]) & 1) != 0;
        if (!(asText ? in.ReadText(text) : in.ReadNumber(number))) break;
    }
    Require(!in.ReadText(text));
    Require(in.failed());
    Require(!in.ReadNumber(number));
}

using Item = std::variant<std::string, std::int16_t>;

// Pieces between zero bytes; a piece that begins with 0x01 and holds two more bytes is a number.
std::vector<Item> ItemsOf(const std::string& bytes) {
    std::vector<Item> items;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string piece = bytes.substr(start, end - start);
        if (piece.size() == 3 && piece[0] == '\x01') {
            const auto high = static_cast<unsigned char>(piece[1]);
            const auto low = static_cast<unsigned char>(piece[2]);
            items.emplace_back(
                static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low)));
        } else if (ReadsBack(piece)) {
            items.emplace_back(piece);
        }
        start = end + 1;
    }
    return items;
}

void RoundTrip(const std::string& bytes) {
    const std::vector<Item> items = ItemsOf(bytes);
    qw::LinePrinter out;
    for (const Item& item : items) {
        if (const auto* text = std::get_if<std::string>(&item))
            out.PrintText(*text);
        else
            out.PrintNumber(std::get<std::int16_t>(item));
    }
    qw::ListInput in(out.bytes());
    for (const Item& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            std::string read;
            Require(in.ReadText(read));
            Require(read == *text);
        } else {
            std::int16_t read = 0;
            Require(in.ReadNumber(read));
            Require(read == std::get<std::int16_t>(item));
        }
    }
    std::string rest;
    Require(!in.ReadText(rest));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadAnyBytes(bytes);
    RoundTrip(bytes);
    return 0;
}
