/*
 * Makes random numbers, texts, blocks and variants that lean towards extremes, and damages byte
 * strings. Everything draws on the one engine of the Dice object, so adding, dropping or
 * reordering a draw changes all later choices made from the same seed. Real, Text, Block and Value
 * build on one another and on Integer, and Damage uses Text and Integer for what it puts in.
 */
#include "tests/robustness/dice.h"

#include "platform/kernel/byte_stream.h"

int32_t Dice::Integer() {
    constexpr int32_t kEdges[]{-1,    13,        99,        255,           256,     257,
                               86399, 86400,     INT16_MAX, INT16_MIN,     -32767,  65535,
                               65536, INT32_MAX, INT32_MIN, INT32_MIN + 5, 2958465, -657434};
    // Half of all draws fall to the default, 0 to 2; the named cases get an eighth each.
    switch (Between(0, 7)) {
        case 0: return Pick(kEdges);
        // The shift spreads the sizes: unshifted, nearly all numbers would be huge, while a shift
        // by 24 leaves -128 to 127. The sign is kept.
        case 1: return Between(INT32_MIN, INT32_MAX) >> Between(0, 24);
        case 2: return Between(-3, 40);
        case 3: return Between(0, 5);
        default: return Between(0, 2);
    }
}

double Dice::Real() {
    constexpr double kEdges[]{NAN,  INFINITY, -INFINITY, 1e300, -1e300, 1e-300,  1e30,
                              3e38, 9.3e14,   -0.0,      0.005, -0.4,   999.9995};
    // The divisors are doubles, so fractions survive: 2 becomes 0.667 or 0.02.
    return OneIn(3) ? Pick(kEdges) : Integer() / Pick(std::array{1.0, 1.0, 3.0, 100.0});
}

std::string Dice::Text() {
    constexpr std::string_view kPieces[]{
        "",
        "1",
        "0",
        "9",
        "12",
        "1995",
        "-",
        ".",
        ",",
        " ",
        ";",
        ":",
        "/",
        "\t",
        "\r\n",
        "\r",
        "\n",
        "&",
        "~",
        "\\",
        "%",
        "#",
        "U",
        "L",
        "?",
        "*",
        "_",
        "(",
        ")",
        "$",
        "e",
        "a",
        "Name",
        "amount",
        "day",
        "PM",
        "Dec",
        "\xFF",
        "\x01",
        "'",
        "\"",
        "12/31/1995",
        "23:59:59",
        "-922337203685477.5808",
        "99999999999",
        "5;&Apple\r\n",
    };
    std::string text;
    for (int count = OneIn(40) ? Between(100, 400) : Between(1, 6); count > 0; --count) text += Pick(kPieces);
    // One text in 30 is a single character repeated 250 to 300 times, which falls on both sides of
    // 255 and 256. Pieces can be empty, so the text may have no first character to repeat.
    return OneIn(30) ? std::string(Between(250, 300), text.empty() ? '%' : text.front()) : text;
}

Bytes Dice::Block() {
    constexpr uint16_t kOlderSizeMark = 70;
    Bytes block(4);
    Append<uint16_t>(block, OneIn(2) ? kOlderSizeMark : Integer());
    for (int count = Between(0, 50); count > 0; --count)
        Append<uint16_t>(block, OneIn(3) ? Between(0, UINT16_MAX) : Integer());
    // The block has 6 to 106 bytes before this cut, which can leave nothing or half of a 16-bit
    // word.
    if (OneIn(3)) block.resize(Between(0, static_cast<int>(block.size())));
    return block;
}

Variant Dice::Value(VARTYPE type) {
    // VT_VARIANT names no concrete type, so one is chosen. One value in 25 gets a type from this
    // list whatever was asked for.
    if (type == VT_VARIANT || OneIn(25))
        type =
            Pick(std::array{VT_I2, VT_I4, VT_R8, VT_CY, VT_BSTR, VT_BOOL, VT_BYTES, VT_NULL, VT_EMPTY, VT_ERROR});
    switch (type) {
        case VT_BOOL: return OneIn(10) ? Variant{Integer()} : Variant{OneIn(2)};
        case VT_I2: return static_cast<int16_t>(Integer());
        case VT_I4: return Integer();
        case VT_R4: return static_cast<float>(Real());
        case VT_R8: return Real();
        case VT_CY:
            // The factor is applied in 64 bits, where even INT32_MIN times INT32_MAX fits.
            return CY{OneIn(4) ? Pick(std::array{INT64_MAX, INT64_MIN, INT64_MAX - 49})
                               : int64_t{Integer()} * Pick(std::array{1, 10'000, INT32_MAX})};
        case VT_BSTR: return Text();
        case VT_BYTES: return Block();
        case VT_DISPATCH: return Ref<IUnknown>{};
        default: return Variant::OfType(type);
    }
}

std::string Dice::Damage(std::string bytes) {
    // Cutting at position 0 empties the string, which ends the loop, as there is no position left
    // to choose.
    for (int count = Between(1, 4); count > 0 && !bytes.empty(); --count) {
        // Headers are where the sizes are.
        const size_t at = Between(0, std::min(static_cast<int>(bytes.size()) - 1, OneIn(2) ? 64 : INT32_MAX));
        // The position is below the size, so each case may use it; half the time it is at most 64.
        // Lengths that run past the end are clipped by erase and substr. Half of the changes
        // overwrite one byte.
        switch (Between(0, 7)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, Between(1, 20)); break;
            case 2: bytes.insert(at, bytes.substr(at, Between(1, 80))); break;
            case 3: bytes.insert(at, Text()); break;
            default: bytes[at] = static_cast<char>(OneIn(2) ? Integer() : Between(0, UINT8_MAX));
        }
    }
    return bytes;
}
