#pragma once

#include <cstdint>
#include <optional>

#include "edit/engine/edit_template.h"

// The rules of the masked text edit.
//
// In a mask, "%" takes a digit; "#" a digit, blank, "-" or "."; "U" and "L" a letter, in that case; "?" a character
// of the table; "*" anything. Any other character is a literal, as is any after a backslash.

/// The kind of each input position is its mask character.
EditTemplate TemplateOfMask(std::string_view mask);

/// The character as a position of that kind stores it; nothing when it does not belong there.
std::optional<char> FitToMask(char character, char kind, std::string_view table);

/// The raw data in a text that is laid out like the mask, up to the first position that shows `fill`.
std::string ExtractRawData(std::string_view mask, std::string_view text, char fill);

/// Whether each raw character belongs at its position. Letters before the first that does not are put in their
/// case.
bool CheckMaskData(std::string_view mask, std::string& raw, std::string_view table);

/// The bits of Characters, which say what may be typed where there is no mask.
enum CharacterFlag : int16_t {
    kAnyCharacter = -1,
    kSpaces = 1,
    kDigits = 2,
    kUpperCase = 4,
    kLowerCase = 8,
    kCapitalize = 16,
    kFromTable = 32,
    kAllCharacterFlags = 63,
};

std::optional<char> FitToFlags(char character, int16_t flags, std::string_view table);

/// As "U" does it.
char ToMaskUpperCase(char character);
std::string CapitalizeWords(std::string text);
