/*
 * Implements the separator and fill character that the date and time edits share, and guards the
 * reading of Value while typing is unfinished. The two setters keep the characters apart, since
 * equal ones would make an empty position look like a separator.
 */
#include "edit/separated_edit.h"

#include "edit/text_routines.h"
#include "platform/kernel/scoped_value.h"

namespace {

/// Its setter is written apart.
constexpr std::string_view kFmtSeparator = "FmtSeparator";

}  // namespace

Member CMXSeparatedEdit::SeparatorMember(DISPID id) {
    return property(
        id, kFmtSeparator, [](CMXSeparatedEdit& edit) { return TextOf(edit.m_fmtSeparator); },
        &CMXSeparatedEdit::SetFmtSeparator);
}

Member CMXSeparatedEdit::FillCharMember(DISPID id) {
    return property(
        id, kFillCharProperty, [](CMXSeparatedEdit& edit) { return TextOf(edit.m_fillChar); },
        &CMXSeparatedEdit::SetFillChar);
}

void CMXSeparatedEdit::SetFmtSeparator(const std::string& text) {
    const char separator = FirstCharacter(text);
    Require(!IsDigit(separator), IDS_BAD_FMTSEPARATOR);
    Require(separator != m_fillChar, IDS_FILLCHAR_IS_SEPARATOR);
    m_fmtSeparator = separator;
    InvalidateControl();
    Accepted(kFmtSeparator);
}

void CMXSeparatedEdit::SetFillChar(const std::string& text) {
    // Empty text brings back the usual fill character instead of being refused.
    const char fill = text.empty() ? kEditBuiltIns.fillChar : text.front();
    Require(!IsDigit(fill), IDS_BAD_FILLCHAR);
    Require(!IsEnteredLetter(fill), IDS_FILLCHAR_IS_DESIGNATOR);
    Require(!IsSeparator(fill), IDS_FILLCHAR_IS_SEPARATOR);
    m_fillChar = fill;
    InvalidateControl();
    Accepted(kFillCharProperty);
}

void CMXSeparatedEdit::DropEnteredFillChar() {
    if (IsEnteredLetter(m_fillChar)) m_fillChar = kEditBuiltIns.fillChar;
}

// Parses only while the edit has the focus, and not during ReportValueAhead.
void CMXSeparatedEdit::TakeTypedValue() {
    if (HasFocus() && !m_valueIsAhead) ParseRawText();
}

void CMXSeparatedEdit::ReportValueAhead() {
    // A listener may read Value during the notification. Without the flag, TakeTypedValue would
    // then parse the old raw text over the new value.
    const ScopedValue ahead{m_valueIsAhead, true};
    BoundPropertyChanged(kValueProperty);
}

void CMXSeparatedEdit::ResetSeparators(const CMXSettingsStore& settings, char usualSeparator) {
    StoreFillChar(settings.ReadCString(IDS_KEY_FILLCHAR));
    // The saved character went past SetFillChar's checks, so an entered letter is replaced here.
    DropEnteredFillChar();
    m_fmtSeparator = FirstCharacter(settings.ReadCString(IDS_KEY_FMTSEPARATOR, TextOf(usualSeparator)));
    m_autoScroll = kEditBuiltIns.autoScroll;
}
