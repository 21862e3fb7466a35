#pragma once

#include "edit/number/number_edit.h"

/// Its usual count of digits is also the most that it shows.
constexpr NumberBuiltIns<int32_t> kLongBuiltIns{.minValue = INT32_MIN, .maxValue = INT32_MAX, .digits = {10, 0}};

/// The edit for a signed 32-bit integer.
class CMXLongCtrl : public CMXNumberEdit<int32_t> {
public:
    static constexpr int16_t kMostDigits = kLongBuiltIns.digits.whole;

    static const ControlClass& Class();

    CMXLongCtrl();

private:
    static std::vector<Member> OwnMembers();

    std::string FormattedValue() const override;
    std::optional<int32_t> ReadText(const std::string& text) const override;
    void SetBoundValue(const Variant& value) override;

    void ExchangeLimits(PropExchange& exchange) override;
    void ResetLimits(const CMXSettingsStore& settings) override;
    int32_t InitialValue() const override;

    EditTemplate BuildTemplate(char inserting) override;
    void ParseRawText() override;
    void FormatRawText() override { UpdateRawData(std::to_string(m_value)); }
    bool IsValidChar(char& character) override {
        return MayTypeIntoInteger(character, PlaceIn(EditText()), GetDigitLimits());
    }
    bool IsInRange() override;
};
