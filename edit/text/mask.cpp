/*
 * Turns a mask into a template of inputs and literals, and tests or converts characters against
 * the mask or, without one, against the Characters flags. TemplateOfMask and CheckMaskData each
 * walk the mask themselves and must agree on what counts as an input and on how a backslash is
 * read.
 */
#include "edit/text/mask.h"

#include "platform/kernel/ansi.h"

namespace {

// Each needs a case in FitToMask, except "*", which the default there accepts.
constexpr std::string_view kInputKinds = "#%?UL*";
constexpr char kEscape = '\\';
// 32, which also separates the two ranges from 192 and from 224.
constexpr int kCaseDistance = 'a' - 'A';

// Everything from 192 on counts as a letter, the lower case from 224.
bool IsUpper(char c) {
    return (c >= 'A' && c <= 'Z') || (static_cast<uint8_t>(c) >= 192 && static_cast<uint8_t>(c) < 224);
}
bool IsLower(char c) {
    return (c >= 'a' && c <= 'z') || static_cast<uint8_t>(c) >= 224;
}
bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

std::optional<char> If(bool acceptable, char c) {
    return acceptable ? std::optional{c} : std::nullopt;
}

}  // namespace

char ToMaskUpperCase(char character) {
    return IsLower(character) ? static_cast<char>(character - kCaseDistance) : character;
}

EditTemplate TemplateOfMask(std::string_view mask) {
    EditTemplate shape;
    for (size_t i = 0; i < mask.size() && shape.length() < EditTemplate::kMostPositions; ++i) {
        if (Contains(kInputKinds, mask[i])) {
            // The increment in the next condition steps over the backslash, so "%\%" is one input
            // and a literal "%". A backslash at the very end adds nothing.
            shape.AddInputs(1, mask[i]);
        } else if (mask[i] != kEscape || ++i < mask.size()) {
            shape.AddLiteral(mask[i]);
        }
    }
    return shape;
}

std::optional<char> FitToMask(char character, char kind, std::string_view table) {
    switch (kind) {
        case '#': return If(IsDigit(character) || Contains(" -.", character), character);
        case '%': return If(IsDigit(character), character);
        // Case counts here, and an empty table accepts nothing.
        case '?': return If(Contains(table, character), character);
        case 'U': return If(IsLetter(character), ToMaskUpperCase(character));
        case 'L':
            return If(IsLetter(character),
                      IsUpper(character) ? static_cast<char>(character + kCaseDistance) : character);
        default: return character;
    }
}

std::string ExtractRawData(std::string_view mask, std::string_view text, char fill) {
    const EditTemplate shape = TemplateOfMask(mask);
    std::string raw;
    // With mask "%%-%%", fill "_" and text "12-3_", positions 0, 1 and 3 are read and position 4
    // ends the loop: "123". Data equal to the fill character would end it too.
    for (int position = shape.NextInput(0); position >= 0 && position < std::ssize(text) && text[position] != fill;
         position = shape.NextInput(position + 1)) {
        raw += text[position];
    }
    return raw;
}

bool CheckMaskData(std::string_view mask, std::string& raw, std::string_view table) {
    size_t next = 0;
    // Stops when either side runs out: raw data that is too short passes, and characters beyond
    // the last input are not tested.
    for (size_t i = 0; i < mask.size() && next < raw.size(); ++i) {
        if (Contains(kInputKinds, mask[i])) {
            const std::optional<char> fitted = FitToMask(raw[next], mask[i], table);
            if (!fitted) return false;
            raw[next++] = *fitted;
        } else if (mask[i] == kEscape && ++i == mask.size()) {
            return false;
        }
    }
    return true;
}

std::optional<char> FitToFlags(char character, int16_t flags, std::string_view table) {
    // Compared as whole values, and before the bits: -1 has every bit set and would otherwise be
    // taken for a combination of flags.
    if (flags == kAnyCharacter || flags == kCapitalize)
        return If(table.empty() || Contains(table, character), character);
    if (((flags & kSpaces) && character == ' ') || ((flags & kDigits) && IsDigit(character))) return character;

    const int letters = flags & (kUpperCase | kLowerCase);
    // With both letter bits set the case is left alone.
    if (letters == kUpperCase) character = AnsiUpper(character);
    if (letters == kLowerCase) character = AnsiLower(character);
    return If((letters != 0 && IsLetter(character)) || ((flags & kFromTable) && Contains(table, character)),
              character);
}

std::string CapitalizeWords(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The other letters keep their case: "new yORK" becomes "New YORK".
        if (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t') text[i] = AnsiUpper(text[i]);
    }
    return text;
}
