#pragma once

#include "edit/edit_shell.h"

/// What the date and the time edit share: a fixed field of parts with a separator between them.
class CMXSeparatedEdit : public CMXEditShell {
protected:
    using CMXEditShell::CMXEditShell;

    static Member SeparatorMember(DISPID id);
    static Member FillCharMember(DISPID id);

    /// The change action of a format property.
    static void Reformats(CMXSeparatedEdit& edit, const Written& written) { edit.Reformat(written.name); }

    /// Whether the character separates the parts, and so cannot mark the empty positions.
    virtual bool IsSeparator(char character) const { return character == m_fmtSeparator; }
    /// Whether the character is a letter that the field takes as typed, and so cannot mark an empty position.
    virtual bool IsEnteredLetter(char /*character*/) const { return false; }

    /// Before Value is read: it is to reflect what has been typed.
    void TakeTypedValue();
    /// Reports a value that the raw data does not hold yet.
    void ReportValueAhead();

    void ResetSeparators(const CMXSettingsStore& settings, char usualSeparator);
    /// A saved or stored fill character that the field would take as typed gives way to the usual one.
    void DropEnteredFillChar();
    char GetShownFillChar() const override { return m_fillChar; }
    bool HasFixedParts() const override { return true; }

    /// Where an older block has its format flags and its separator.
    static constexpr size_t kOlderFlags = 0x20;
    static constexpr size_t kOlderSeparator = 0x22;
    static constexpr uint16_t kOlderWinIniBit = 0x8000;
    /// And three values, each as three words.
    static constexpr size_t kOlderMinValue = 0x24;
    static constexpr size_t kOlderMaxValue = 0x2A;
    static constexpr size_t kOlderValue = 0x40;
    using OlderParts = std::array<int16_t, 3>;

    char m_fmtSeparator = '-';

private:
    void SetFmtSeparator(const std::string& text);
    void SetFillChar(const std::string& text);

    bool m_valueIsAhead = false;
};
