#pragma once

#include "edit/bound_numbers.h"
#include "edit/number/num_edit_engine.h"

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

    static Member ValueMember(DISPID id) {
        return property(id, "Value", &CMXNumberEdit::m_value, &CMXNumberEdit::SetValue);
    }

    static Member LimitMember(DISPID id, std::string_view name, Number CMXNumberEdit::*limit) {
        return memberProperty(id, name, limit, [name](CMXNumberEdit& edit) { edit.Accepted(name); });
    }

    /// The display text of a value that is to be shown.
    virtual std::string FormattedValue() const = 0;
    /// The number in a text written to Text, if there is one.
    virtual std::optional<Number> ReadText(const std::string& text) const = 0;
    /// Likewise for RawData.
    virtual std::optional<Number> ReadRawData(const std::string& raw) const { return ReadText(raw); }
    /// Whether a number read from text is to replace the value.
    virtual bool IsChange(Number number) const { return number != m_value; }

    /// What is stored between the format and the value.
    virtual void ExchangeLimits(PropExchange& exchange) = 0;
    virtual void ResetLimits(const CMXSettingsStore& settings) = 0;
    /// Of a new control.
    virtual Number InitialValue() const { return {}; }

    /// Takes any number, whatever the limits and the decimals.
    void SetValue(Number number) {
        if (number == m_value) return;
        const bool wasDataChanged = m_bDataChanged;
        m_value = number;
        ShowWrittenValue();
        if (!wasDataChanged) BoundPropertyChanged("DataChanged");
    }

    /// Answers whether the number was a change.
    bool UpdateValue(std::optional<Number> number) {
        if (!number || !IsChange(*number)) return false;
        m_value = *number;
        NotifyDataChange("Value");
        return true;
    }

    bool AllowsMinus() const override { return m_minValue < Number{}; }
    bool IsInRange() override { return m_value >= m_minValue && m_value <= m_maxValue; }
    void BuildDisplayText() override { UpdateText(m_value == Number{} && !m_showZero ? "" : FormattedValue()); }
    void SaveUndo() override { m_undo = m_value; }

    void RestoreUndo() override {
        m_value = m_undo;
        // The currency edit goes on counting as modified.
        m_entryModified = GetEngineType() == EngineType::Currency;
        BoundPropertyChanged("Value");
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
            ExchangeFormat(exchange);
            ExchangeLimits(exchange);
            exchange.Exchange("Undo", m_undo);
            exchange.Exchange("Data", m_value);
        }
        exchange.Exchange("ToolTip", m_toolTip, "");
        exchange.Exchange("DataField", m_dataField, "");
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
        ResetFormat(settings);
        ResetLimits(settings);
        m_value = m_undo = InitialValue();
        RebuildTexts();
    }

    Number m_value{};
    Number m_undo{};
    Number m_minValue;
    Number m_maxValue;
};
