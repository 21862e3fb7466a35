#pragma once

#include "edit/number/number_edit.h"

constexpr NumberBuiltIns<double> kDoubleBuiltIns{.minValue = -1.67e308, .maxValue = 1.67e308, .digits = {15, 3}};

/// The edit for an 8-byte real. The value may have more decimals than are shown, and keeps them until a text
/// differs from it by a whole unit of the last shown one.
class CMXDoubleCtrl : public CMXNumberEdit<double> {
public:
    static const ControlClass& Class();

    CMXDoubleCtrl();

private:
    static std::vector<Member> OwnMembers();

    std::string PlainValue() const;
    std::string FormattedValue() const override;
    std::optional<double> ReadText(const std::string& text) const override;
    bool IsChange(double number) const override;

    void ExchangeLimits(PropExchange& exchange) override;
    void ResetLimits(const CMXSettingsStore& settings) override;

    void ParseRawText() override;
    void FormatRawText() override { UpdateRawData(PlainValue()); }
    bool IsInRange() override { return std::isfinite(m_value) && CMXNumberEdit::IsInRange(); }
};
