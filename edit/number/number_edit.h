#pragma once

#include "edit/bound_numbers.h"
#include "edit/number/num_edit_engine.h"
#include "edit/text_routines.h"
#include "resources/edit/page_dialogs.h"

/// A numeric edit's own built-in values, beside those of the number format.
template <class Number>
struct NumberBuiltIns {
    Number minValue;
    Number maxValue;
    DigitCounts digits;
};

/// An edit whose value is a `Number`: its limits, its undo value, and the ways by which a new value arrives.
/// A control adds the conversions to and from text.
template <class Number>
class CMXNumberEdit : public CMXNumEditEngine {
protected:
    CMXNumberEdit(const ControlClass& controlClass, EngineType type, const NumberBuiltIns<Number>& builtIns)
        : CMXNumEditEngine(controlClass, type, builtIns.digits),
          m_minValue(builtIns.minValue),
          m_maxValue(builtIns.maxValue) {}

    static constexpr std::string_view kStoredValue = "Data";
    /// The most whole digits that the page takes, beside the long edit's own.
    static constexpr int16_t kMostWholeDigits = 15;

    // The rows that the three edits have alike, with their numbers, their saved defaults and their pages' rows.
    // The limits are read in the reset by hand, and the format's characters stored and read by hand.

    static Member ValueMember(DISPID id) {
        return property(id, kValueProperty, &CMXNumberEdit::m_value, &CMXNumberEdit::SetValue);
    }

    /// Stored as "Data", without a built-in value.
    template <class C>
    static PropertyRow<C> ValueRow(DISPID id, PageRow pageRow) {
        return PropertyRow<C>{ValueMember(id), PlaceOf<C, Number>(&CMXNumberEdit::m_value), Number{}}
            .storedAs(kStoredValue)
            .storedWithoutBuiltIn()
            .onPage(pageRow);
    }

    template <class C>
    static PropertyRow<C> LimitRow(Member member, Number CMXNumberEdit::*limit, Number builtIn, int key,
                                   PageRow pageRow) {
        return PropertyRow<C>{std::move(member), PlaceOf<C, Number>(limit), builtIn}
            .savedAs(key)
            .readByHand()
            .onPage(pageRow);
    }

    template <class C>
    static PropertyRow<C> LimitRow(DISPID id, std::string_view name, Number CMXNumberEdit::*limit, Number builtIn,
                                   int key, PageRow pageRow) {
        const auto accept = [name](CMXNumberEdit& edit) { edit.Accepted(name); };
        return LimitRow<C>(memberProperty(id, name, limit, accept), limit, builtIn, key, pageRow);
    }

    template <class C>
    static PropertyRow<C> ShowZeroRow(DISPID id) {
        return PropertyRow<C>{ShowZeroMember(id), PlaceOf<C, bool>(&CMXNumberEdit::m_showZero),
                              kNumberFormatBuiltIns.showZero}
            .savedAs(IDS_KEY_SHOWZERO)
            .onPage(row::check(number_page::kShowZero));
    }

    template <class C>
    static PropertyRow<C> FmtControlRow(Member member, int pageItem) {
        const int16_t builtIn = kNumberFormatBuiltIns.fmtControl;
        return PropertyRow<C>{std::move(member), PlaceOf<C, int16_t>(&CMXNumberEdit::m_fmtControl), builtIn}
            .savedAs(IDS_KEY_FMTCONTROL)
            .onPage(row::index(pageItem));
    }

    /// Stored as "NumIntDigits" or "NumDecDigits".
    template <class C>
    static PropertyRow<C> DigitsRow(Member member, int16_t CMXNumberEdit::*field, int16_t builtIn,
                                    std::string_view stored, int key, PageRow pageRow) {
        return PropertyRow<C>{std::move(member), PlaceOf<C, int16_t>(field), builtIn}
            .storedAs(stored)
            .savedAs(key)
            .onPage(pageRow);
    }

    template <class C>
    static PropertyRow<C> ThousandsRow(DISPID id) {
        return PropertyRow<C>{FmtThousandsMember(id)}
            .savedAs(IDS_KEY_FMTTHOUSANDS)
            .readByHand()
            .resetOnPageTo(TextOf(kNumberFormatBuiltIns.fmtThousands))
            .onPage(row::text(number_page::kThousands).atMost(1));
    }

    template <class C>
    static PropertyRow<C> DecimalRow(DISPID id) {
        return PropertyRow<C>{FmtDecimalMember(id)}
            .savedAs(IDS_KEY_FMTDECIMAL)
            .readByHand()
            .resetOnPageTo(TextOf(kNumberFormatBuiltIns.fmtDecimal))
            .onPage(row::text(number_page::kDecimal).atMost(1));
    }

    // Steps of a control's stored form beside its rows. The format's characters are stored as sign-extended shorts.

    template <class C>
    static void ExchangeThousands(C& edit, PropExchange& exchange) {
        const std::string_view name = C::Properties().Find(C::kFmtThousands).name();
        ExchangeChar(exchange, name, edit.m_fmtThousands, kNumberFormatBuiltIns.fmtThousands);
    }
    template <class C>
    static void ExchangeDecimal(C& edit, PropExchange& exchange) {
        const std::string_view name = C::Properties().Find(C::kFmtDecimal).name();
        ExchangeChar(exchange, name, edit.m_fmtDecimal, kNumberFormatBuiltIns.fmtDecimal);
    }
    template <class C>
    static void ExchangeUndo(C& edit, PropExchange& exchange) {
        exchange.Exchange("Undo", edit.m_undo);
    }
    /// For an amount, which its row cannot store.
    void ExchangeValue(PropExchange& exchange) { exchange.Exchange(kStoredValue, m_value); }

    /// The display text of a value that is to be shown.
    virtual std::string FormattedValue() const = 0;
    /// The number in a text written to Text, if there is one.
    virtual std::optional<Number> ReadText(const std::string& text) const = 0;
    /// Likewise for RawData.
    virtual std::optional<Number> ReadRawData(const std::string& raw) const { return ReadText(raw); }
    /// Whether a number read from text is to replace the value.
    virtual bool IsChange(Number number) const { return number != m_value; }

    /// The format, the limits and the value, from the control's table.
    virtual void ExchangeValues(PropExchange& exchange) = 0;
    /// The saved defaults of the control's table, and those that it reads by hand.
    virtual void ResetValues(const CMXSettingsStore& settings) = 0;
    /// Of a new control.
    virtual Number InitialValue() const { return {}; }

    /// Takes any number, whatever the limits and the decimals.
    void SetValue(Number number) {
        if (number == m_value) return;
        const bool wasDataChanged = m_bDataChanged;
        m_value = number;
        ShowWrittenValue();
        if (!wasDataChanged) BoundPropertyChanged(Name(Shared::kDataChanged));
    }

    /// Answers whether the number was a change.
    bool UpdateValue(std::optional<Number> number) {
        if (!number || !IsChange(*number)) return false;
        m_value = *number;
        NotifyDataChange(kValueProperty);
        return true;
    }

    bool AllowsMinus() const override { return m_minValue < Number{}; }
    bool IsInRange() override { return m_value >= m_minValue && m_value <= m_maxValue; }
    void BuildDisplayText() override { UpdateText(m_value == Number{} && !m_showZero ? "" : FormattedValue()); }
    void SaveUndo() override { m_undo = m_value; }

    bool RestoreUndo() override {
        m_value = m_undo;
        return true;
    }

    void ShowUndoneValue() override {
        BoundPropertyChanged(kValueProperty);
        RebuildTexts();
    }

    bool ApplyText(const std::string& text) override {
        if (!UpdateValue(ReadText(text))) return false;
        FormatRawText();
        return true;
    }

    RawDataResult ApplyRawData(const std::string& raw) override {
        const std::optional<Number> number = ReadRawData(raw);
        if (!number) return RawDataResult::Refused;
        if (!UpdateValue(number)) return RawDataResult::Unchanged;
        RebuildTexts();
        return RawDataResult::Changed;
    }

    Variant GetBoundValue(VARTYPE /*columnType*/) override { return m_value; }
    bool TakesNumbersForText() const override { return true; }
    /// A column of numbers is given the number that the text shows, as the control's own format reads it.
    Variant GetBoundTextFor(VARTYPE columnType) override {
        const std::string text = GetBoundText();
        const std::optional<Number> shown = IsNumber(columnType) ? ReadText(text) : std::nullopt;
        return shown ? Variant{*shown} : Variant{text};
    }
    void SetBoundValue(const Variant& value) override { SetValue(NumberOf<Number>(value).value_or(Number{})); }

    void ExchangeOwnProps(PropExchange& exchange) override {
        ExchangeBorderStyle(exchange);
        if (exchange.IsConverting()) {
            m_undo = {};
            RebuildTexts();
        } else {
            ExchangeValues(exchange);
        }
        ExchangeShared(Shared::kToolTip, exchange);
        ExchangeShared(Shared::kDataField, exchange);
    }

    void ConvertVBXBlock(ByteView block) override {
        constexpr size_t kOlderLimits = 0x30;
        constexpr size_t kOlderValue = 0x40;
        ConvertOlderFormat(block);
        m_minValue = ReadAt<Number>(block, kOlderLimits).value_or(m_minValue);
        m_maxValue = ReadAt<Number>(block, kOlderLimits + sizeof(Number)).value_or(m_maxValue);
        m_value = ReadAt<Number>(block, kOlderValue).value_or(m_value);
    }

    void ResetOwnProps(const CMXSettingsStore& settings) override {
        ResetFormatCharacters(settings);
        ResetValues(settings);
        m_value = m_undo = InitialValue();
        RebuildTexts();
    }

    Number m_value{};
    Number m_undo{};
    Number m_minValue;
    Number m_maxValue;
};
