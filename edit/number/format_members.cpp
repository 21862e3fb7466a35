// The properties of the number format, and how they are stored.

#include "edit/number/num_edit_engine.h"
#include "edit/text_routines.h"

namespace {

// The format's part of an older block.
constexpr uint16_t kOlderHidesZeroBit = 0x0800;
// Either of the two bits is enough for the edit's own format.
constexpr uint16_t kOlderOwnFormatBits = 0x3000;
// Byte offsets into the block. The fields follow the two bytes of flags at 0x20 and lie two bytes
// apart, also where only one character is read.
constexpr size_t kOlderIntDigits = 0x22;
constexpr size_t kOlderDecDigits = 0x24;
constexpr size_t kOlderDecimal = 0x26;
constexpr size_t kOlderThousands = 0x28;

// The names of the two whose setters are written apart.
constexpr std::string_view kFmtDecimal = "FmtDecimal";
// Shared by the member and its setter, so that Accepted gets the same name under which the
// property is known.
constexpr std::string_view kFmtThousands = "FmtThousands";

}  // namespace

// Raw data and value do not depend on ShowZero, so a new painting is enough and nothing is
// formatted again.
Member CMXNumEditEngine::ShowZeroMember(DISPID id) {
    return memberProperty(id, "ShowZero", &CMXNumEditEngine::m_showZero, [](CMXNumEditEngine& edit) {
        edit.InvalidateControl();
        edit.SetModifiedFlag();
    });
}

// The limits are captured by value because the setter outlives this call. The field is assigned
// only once RequireRange has returned.
Member CMXNumEditEngine::FmtControlMember(DISPID id, int highest, int stringId) {
    constexpr std::string_view kName = "FmtControl";
    return property(id, kName, &CMXNumEditEngine::m_fmtControl, [=](CMXNumEditEngine& edit, int16_t format) {
        edit.m_fmtControl = edit.RequireRange(format, kWinIniFormat, highest, stringId);
        edit.Reformat(kName);
    });
}

Member CMXNumEditEngine::FmtIntDigitsMember(DISPID id, int lowest, int stringId) {
    constexpr std::string_view kName = "FmtIntDigits";
    const auto set = [=](CMXNumEditEngine& edit, int16_t count) {
        // The upper limit comes from the edit being set, since the member itself belongs to no
        // single control: 15 for the double edit, 10 for the long edit. The raw data is not
        // written anew, because this count only limits what may be entered.
        edit.m_fmtIntDigits = edit.RequireRange(count, lowest, edit.m_usualDigits.whole, stringId);
        edit.Accepted(kName);
    };
    return property(id, kName, &CMXNumEditEngine::m_fmtIntDigits, set);
}

Member CMXNumEditEngine::FmtDecDigitsMember(DISPID id, int highest, int stringId) {
    constexpr std::string_view kName = "FmtDecDigits";
    const auto set = [=](CMXNumEditEngine& edit, int16_t count) {
        // The field must be set before AcceptDecimalFormat, which writes the raw data with the new
        // count.
        edit.m_fmtDecDigits = edit.RequireRange(count, 0, highest, stringId);
        edit.AcceptDecimalFormat(kName);
    };
    return property(id, kName, &CMXNumEditEngine::m_fmtDecDigits, set);
}

Member CMXNumEditEngine::FmtDecimalMember(DISPID id) {
    // Gives the stored character, which differs from the effective one while WIN.INI's format is
    // in use.
    const auto get = [](CMXNumEditEngine& edit) { return TextOf(edit.m_fmtDecimal); };
    return property(id, kFmtDecimal, get, &CMXNumEditEngine::SetFmtDecimal);
}

Member CMXNumEditEngine::FmtThousandsMember(DISPID id) {
    const auto get = [](CMXNumEditEngine& edit) { return TextOf(edit.m_fmtThousands); };
    return property(id, kFmtThousands, get, &CMXNumEditEngine::SetFmtThousands);
}

// Only the first character counts: ", " gives a comma. A minus or a digit would make the text of a
// number ambiguous when it is read back.
char CMXNumEditEngine::RequireNonNumeric(std::string_view text, int minusStringId, int digitStringId) const {
    const char character = FirstCharacter(text);
    Require(character != '-', minusStringId);
    Require(!IsDigit(character), digitStringId);
    return character;
}

void CMXNumEditEngine::SetFmtDecimal(const std::string& text) {
    // Only the decimal character must not be empty; for thousands, 0 is a valid setting and means
    // no grouping.
    Require(!text.empty(), IDS_FMTDECIMAL_IS_BLANK);
    m_fmtDecimal = RequireNonNumeric(text, IDS_FMTDECIMAL_IS_MINUS, IDS_FMTDECIMAL_IS_DIGIT);
    AcceptDecimalFormat(kFmtDecimal);
}

void CMXNumEditEngine::SetFmtThousands(const std::string& text) {
    m_fmtThousands = RequireNonNumeric(text, IDS_FMTTHOUSANDS_IS_MINUS, IDS_FMTTHOUSANDS_IS_DIGIT);
    // The other two edits leave their Text to the next painting.
    if (!HasDecimals()) BuildDisplayText();
    // The raw data has no thousands characters, so it stays as it is, unlike after a change of the
    // decimal character.
    InvalidateControl();
    Accepted(kFmtThousands);
}

// Writes the raw data from the value again, as it contains the decimal character and the decimals.
// With two decimals instead of three, "1.500" becomes "1.50".
void CMXNumEditEngine::AcceptDecimalFormat(std::string_view property) {
    InvalidateControl();
    FormatRawText();
    Accepted(property);
}

// A field that the block is too short for keeps its present value. As an example, flags of 0x1800
// hide zero and select the edit's own format, while 0 shows zero and selects WIN.INI's. The long
// edit leaves before the two fields for decimals.
void CMXNumEditEngine::ConvertOlderFormat(ByteView block) {
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags)) {
        m_showZero = (*flags & kOlderHidesZeroBit) == 0;
        m_fmtControl = *flags & kOlderOwnFormatBits ? kOwnFormat : kWinIniFormat;
    }
    m_fmtIntDigits = ReadAt<int16_t>(block, kOlderIntDigits).value_or(m_fmtIntDigits);
    m_fmtThousands = ReadAt<char>(block, kOlderThousands).value_or(m_fmtThousands);
    if (!HasDecimals()) return;
    m_fmtDecDigits = ReadAt<int16_t>(block, kOlderDecDigits).value_or(m_fmtDecDigits);
    m_fmtDecimal = ReadAt<char>(block, kOlderDecimal).value_or(m_fmtDecimal);
}

void CMXNumEditEngine::ResetFormatCharacters(const CMXSettingsStore& settings) {
    const auto readChar = [&](int key, char usual) {
        // The size is 2, for one character and the terminating zero.
        return FirstCharacter(settings.ReadString(key, sizeof ".", TextOf(usual)));
    };
    const NumberFormatBuiltIns& builtIn = kNumberFormatBuiltIns;
    m_fmtThousands = readChar(IDS_KEY_FMTTHOUSANDS, builtIn.fmtThousands);
    if (HasDecimals()) m_fmtDecimal = readChar(IDS_KEY_FMTDECIMAL, builtIn.fmtDecimal);
}
