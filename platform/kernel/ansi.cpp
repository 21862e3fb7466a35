/*
 * Compares, cuts up and converts single-byte text. The case maps and sort weights are computed at
 * compile time, and equality, folding and ordering all go through the same lower-case map, so they
 * agree on which letters match. Conversion to and from UTF-8 goes one character at a time by way
 * of code points. The cutting functions return views into the text they are given, which must
 * outlive them.
 */
#include "platform/kernel/ansi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

/// The characters 0x80 to 0x9F; all others equal their code points.
constexpr std::array<char16_t, 32> kWindowsBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr uint8_t kWindowsBlockStart = 0x80;

using CharMap = std::array<uint8_t, 256>;

// Starts as the identity, so a byte without a partner maps to itself. Each pair changes one entry:
// for 'A' and 'a' the upper map sets 0x61 to 0x41, the lower map 0x41 to 0x61.
constexpr CharMap MakeCaseMap(bool toUpper) {
    CharMap map{};
    for (size_t c = 0; c < map.size(); ++c) map[c] = static_cast<uint8_t>(c);
    const auto pair = [&](int upper, int lower) {
        map[toUpper ? lower : upper] = static_cast<uint8_t>(toUpper ? upper : lower);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
    // Ends at 0xDE because the sharp s, 0xDF, has no capital here, and 0x20 above it lies 0xFF,
    // the partner of 0x9F.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) pair(c, c + 0x20);  // the multiplication sign lies among the letters
    }
    for (const int c : {0x8A, 0x8C, 0x8E}) pair(c, c + 0x10);
    pair(0x9F, 0xFF);
    return map;
}

constexpr CharMap kUpper = MakeCaseMap(true);
constexpr CharMap kLower = MakeCaseMap(false);

/// Punctuation sorts first, then digits, then letters, an accented letter just after its plain one.
constexpr std::array<uint32_t, 256> kSortWeights = [] {
    constexpr std::string_view kPlainLetters = "aaaaaaaceeeeiiiidnooooo ouuuuyty";  // of 0xE0 to 0xFF
    std::array<uint32_t, 256> weights{};
    for (size_t c = 0; c < weights.size(); ++c) {
        const uint32_t lower = kLower[c];
        const uint32_t plain = lower >= 0xE0 ? kPlainLetters[lower - 0xE0] : lower;
        const bool alphanumeric = (plain >= 'a' && plain <= 'z') || (plain >= '0' && plain <= '9');
        // The plain letter fills the high byte, the character itself the low one: 'a' weighs
        // 0x6161, 0xE4 weighs 0x61E4 and 'b' 0x6262. The low byte keeps two different small
        // letters from weighing the same.
        weights[c] = (alphanumeric ? plain << 8 : 0) | lower;
    }
    return weights;
}();

bool SameIgnoringCase(char a, char b) {
    return AnsiLower(a) == AnsiLower(b);
}

/// Takes one character off the front of a UTF-8 text.
char TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    const auto isTrail = [](char c) { return (c & 0xC0) == 0x80; };
    // The count of leading one bits is the sequence's length; ASCII has none, a stray trail byte
    // one. From a malformed or cut-off sequence only one byte is taken, so reading resumes at the
    // next.
    if (length < 2 || length > 4 || length > text.size() ||
        !std::ranges::all_of(text.substr(1, length - 1), isTrail)) {
        text.remove_prefix(1);
        return static_cast<char>(lead);
    }
    // For E2 82 AC the mask is 0x0F and leaves 2; the trail bytes make that 0x82, then 0x20AC,
    // which becomes the character 0x80.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char trail : text.substr(1, length - 1)) codePoint = codePoint << 6 | (trail & 0x3F);
    text.remove_prefix(length);
    return UnicodeToAnsi(codePoint).value_or('?');
}

}  // namespace

char AnsiUpper(char c) {
    return static_cast<char>(kUpper[static_cast<uint8_t>(c)]);
}

char AnsiLower(char c) {
    return static_cast<char>(kLower[static_cast<uint8_t>(c)]);
}

int lstrcmpi(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, SameIgnoringCase);
    // A text that ends first sorts first, and two that end together give 0. Beyond this line the
    // two characters differ ignoring case, so their weights differ and no tie is possible.
    if (inA == a.end() || inB == b.end()) return int{inA != a.end()} - int{inB != b.end()};
    return kSortWeights[static_cast<uint8_t>(*inA)] < kSortWeights[static_cast<uint8_t>(*inB)] ? -1 : 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameIgnoringCase);
}

std::string FoldCase(std::string_view text) {
    std::string folded{text};
    std::ranges::transform(folded, folded.begin(), AnsiLower);
    return folded;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(separator)));
        // The last piece may have no separator after it, hence the limit. "a,,b" gives "a", an
        // empty piece and "b".
        text.remove_prefix(std::min(text.size(), pieces.back().size() + 1));
    }
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = std::min(text.size(), text.find_first_of("\r\n"));
        if (end < text.size()) end += text.substr(end).starts_with("\r\n") ? 2 : 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

std::string_view WithoutBreak(std::string_view line) {
    return line.substr(0, line.find_first_of("\r\n"));
}

char32_t AnsiToUnicode(char c) {
    const auto code = static_cast<uint8_t>(c);
    // Below 0x80 the difference is negative and turns into a huge size_t, so one comparison
    // excludes both sides of the block.
    const auto index = static_cast<size_t>(code - kWindowsBlockStart);
    return index < kWindowsBlock.size() ? kWindowsBlock[index] : code;
}

std::optional<char> UnicodeToAnsi(char32_t codePoint) {
    // Code point 0xE9 is its own character, but 0x80 is refused, because the character 0x80 stands
    // for 0x20AC.
    if (codePoint <= 0xFF && AnsiToUnicode(static_cast<char>(codePoint)) == codePoint)
        return static_cast<char>(codePoint);
    const auto* found = std::ranges::find(kWindowsBlock, codePoint);
    if (found == kWindowsBlock.end()) return std::nullopt;
    return static_cast<char>(kWindowsBlockStart + (found - kWindowsBlock.begin()));
}

std::string AnsiToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const char32_t codePoint = AnsiToUnicode(c);
        if (codePoint < 0x80) {
            utf8 += c;
            continue;
        }
        // Three bytes are enough: the table's largest code point is 0x2122.
        if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | codePoint >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | codePoint >> 12);
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

std::string Utf8ToAnsi(std::string_view text) {
    std::string ansi;
    while (!text.empty()) ansi += TakeUtf8(text);
    return ansi;
}
