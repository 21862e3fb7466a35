#pragma once

#include "edit/edit_shell.h"
#include "edit/number/digit_limits.h"

/// What FmtIntDigits and FmtDecDigits start as.
struct DigitCounts {
    int16_t whole;
    int16_t decimals;
};

/// The built-in number format of the long, double and currency edits.
struct NumberFormatBuiltIns {
    /// WIN.INI's format.
    int16_t fmtControl = 0;
    char fmtDecimal = '.';
    char fmtThousands = ',';
    bool showZero = true;
};

constexpr NumberFormatBuiltIns kNumberFormatBuiltIns;

/// The number format of the long, double and currency edits, and what it lets a person type. Their raw data is the
/// plain number, which stands at the left of a field without literals.
class CMXNumEditEngine : public CMXEditShell {
protected:
    // The values of FmtControl. The currency edit has further ones.
    static constexpr int16_t kWinIniFormat = 0;
    static constexpr int16_t kOwnFormat = 1;
    static_assert(kNumberFormatBuiltIns.fmtControl == kWinIniFormat);

    /// Where an older block has its format flags.
    static constexpr size_t kOlderFlags = 0x20;

    CMXNumEditEngine(const ControlClass& controlClass, EngineType type, DigitCounts usualDigits);

    static Member ShowZeroMember(DISPID id);
    static Member FmtControlMember(DISPID id, int highest = kOwnFormat, int stringId = IDS_BAD_NUMBER_FMTCONTROL);
    /// The usual count is also the highest.
    static Member FmtIntDigitsMember(DISPID id, int lowest, int stringId);
    static Member FmtDecDigitsMember(DISPID id, int highest, int stringId);
    static Member FmtDecimalMember(DISPID id);
    static Member FmtThousandsMember(DISPID id);

    /// The WIN.INI key with the number of decimals.
    virtual std::string_view GetDigitsKey() const { return "iDigits"; }
    virtual bool AllowsMinus() const = 0;
    /// A raw or edit text with the effective decimal character, whichever it was written with.
    virtual std::string WithEffectiveDecimal(std::string text) const { return text; }

    // The effective format: from the properties, or from WIN.INI as it is now.

    int GetDecDigits() const;
    char GetDecimalChar() const;
    char GetThousandsChar() const;
    DigitLimits GetDigitLimits() const;

    TypingPlace PlaceIn(std::string_view editText) const;
    /// The first character of a text that is written to a property of the format, unless it is part of numbers.
    char RequireNonNumeric(std::string_view text, int minusStringId, int digitStringId) const;

    void ConvertOlderFormat(ByteView block);
    /// A saved character is read as the first of a short text.
    void ResetFormatCharacters(const CMXSettingsStore& settings);

    EditTemplate BuildTemplate(char inserting) override;
    bool IsValidChar(char& character) override;
    bool IsComplete() override;
    bool IsAtLastDecimal() override;
    /// An entry that the value cannot hold, which leaving the field reports as invalid, would be saved as another
    /// number.
    bool IsSavable() override { return IsReadable(); }

    int16_t m_fmtControl = kNumberFormatBuiltIns.fmtControl;
    int16_t m_fmtIntDigits;
    int16_t m_fmtDecDigits;
    char m_fmtDecimal = kNumberFormatBuiltIns.fmtDecimal;
    /// 0 for no grouping.
    char m_fmtThousands = kNumberFormatBuiltIns.fmtThousands;
    bool m_showZero = kNumberFormatBuiltIns.showZero;

private:
    bool HasDecimals() const { return GetEngineType() != EngineType::Long; }
    /// Deleting the decimal character can leave more whole digits than the number may have.
    bool KeepsOnlyCompleteDeletions() const override { return HasDecimals(); }
    void SetFmtDecimal(const std::string& text);
    void SetFmtThousands(const std::string& text);
    void AcceptDecimalFormat(std::string_view property);

    const DigitCounts m_usualDigits;
};
