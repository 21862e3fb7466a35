#pragma once

#include "edit/number/number_edit.h"

/// A stored set keeps the limits that the control has when it lacks them.
struct CurrencyBuiltIns : NumberBuiltIns<CY> {
    const char* fmtCurrency;
};

constexpr CurrencyBuiltIns kCurrencyBuiltIns{{.minValue = {-INT64_MAX}, .maxValue = {INT64_MAX}, .digits = {15, 2}},
                                             "$"};

/// The edit for an amount of money. Its raw data is written with WIN.INI's decimal character whatever the format,
/// and is read with that or the effective one.
class CMXCurrencyCtrl : public CMXNumberEdit<CY> {
public:
    static constexpr int kHeldDecimals = 4;
    static constexpr size_t kLongestSymbol = 6;

    /// The numbers of its own members.
    enum Id : DISPID {
        kShowZero = 1,
        kFmtControl = 21,
        kFmtCurrency = 23,
        kFmtDecDigits = 24,
        kFmtDecimal = 25,
        kFmtIntDigits = 26,
        kFmtThousands = 27,
        kValue = 29,
        kMinValue = 30,
        kMaxValue = 31,
    };

    static const ControlClass& Class();
    static const PropertyTable<CMXCurrencyCtrl>& Properties();

    CMXCurrencyCtrl();

private:
    static std::vector<PropertyRow<CMXCurrencyCtrl>> Rows();
    static Member AmountLimitMember(DISPID id, std::string_view name, CY CMXCurrencyCtrl::*limit);

    void SetFmtCurrency(const std::string& symbol);
    void StoreSymbol(std::string_view symbol) { m_fmtCurrency = std::string{symbol.substr(0, kLongestSymbol)}; }

    void ExchangeValues(PropExchange& exchange) override;
    void ConvertVBXBlock(ByteView block) override;
    void ResetValues(const CMXSettingsStore& settings) override;

    std::string GetSymbol() const;
    int GetLayout() const;
    std::string WithoutSymbol(std::string text) const;
    std::optional<CY> EnteredAmount() const;

    std::string_view GetDigitsKey() const override { return "iCurrDigits"; }
    std::string WithEffectiveDecimal(std::string text) const override;
    std::string FormattedValue() const override;
    std::optional<CY> ReadText(const std::string& text) const override;
    std::optional<CY> ReadRawData(const std::string& raw) const override;
    bool IsChange(CY amount) const override;

    void ParseRawText() override { UpdateValue(EnteredAmount()); }
    void FormatRawText() override;
    bool IsReadable() override;
    /// An undone amount still counts as typed.
    bool StaysModifiedAfterUndo() const override { return true; }

    std::string m_fmtCurrency = kCurrencyBuiltIns.fmtCurrency;
};
