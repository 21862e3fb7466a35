#pragma once

#include "edit/number/number_edit.h"

constexpr NumberBuiltIns<double> kDoubleBuiltIns{.minValue = -1.67e308, .maxValue = 1.67e308, .digits = {15, 3}};

/// The edit for an 8-byte real. The value may have more decimals than are shown, and keeps them until a text
/// differs from it by a whole unit of the last shown one.
class CMXDoubleCtrl : public CMXNumberEdit<double> {
public:
    /// The numbers of its own members.
    enum Id : DISPID {
        kShowZero = 1,
        kFmtControl = 21,
        kValue = 22,
        kMaxValue = 23,
        kMinValue = 24,
        kFmtDecimal = 25,
        kFmtThousands = 26,
        kFmtIntDigits = 27,
        kFmtDecDigits = 28,
    };

    static const ControlClass& Class();
    static const PropertyTable<CMXDoubleCtrl>& Properties();

    CMXDoubleCtrl();

private:
    static std::vector<PropertyRow<CMXDoubleCtrl>> Rows();

    std::string PlainValue() const;
    std::string FormattedValue() const override;
    std::optional<double> ReadText(const std::string& text) const override;
    bool IsChange(double number) const override;

    void ExchangeValues(PropExchange& exchange) override;
    void ResetValues(const CMXSettingsStore& settings) override;

    void ParseRawText() override;
    void FormatRawText() override { UpdateRawData(PlainValue()); }
    bool IsInRange() override { return std::isfinite(m_value) && CMXNumberEdit::IsInRange(); }
};
