/*
 * Declares the edit for a signed whole number on top of the shared number edit. The overrides
 * supply what depends on the type: conversion between value and text, the typing rule for integers
 * and a check for overflow.
 */
#pragma once

#include "edit/number/number_edit.h"

/// Its usual count of digits is also the most that it shows.
constexpr NumberBuiltIns<int32_t> kLongBuiltIns{.minValue = INT32_MIN, .maxValue = INT32_MAX, .digits = {10, 0}};

/// The edit for a signed 32-bit integer.
class CMXLongCtrl : public CMXNumberEdit<int32_t> {
public:
    // Ten, the number of digits in 2147483647.
    static constexpr int16_t kMostDigits = kLongBuiltIns.digits.whole;

    /// The numbers of its own members.
    enum Id : DISPID {
        // The gaps in this list belong to shared members, which Class() numbers.
        kShowZero = 1,
        kValue = 12,
        kFmtControl = 23,
        kMaxValue = 24,
        kMinValue = 25,
        kFmtIntDigits = 27,
        kFmtThousands = 28,
    };

    static const ControlClass& Class();
    static const PropertyTable<CMXLongCtrl>& Properties();

    CMXLongCtrl();

private:
    static std::vector<PropertyRow<CMXLongCtrl>> Rows();

    std::string FormattedValue() const override;
    std::optional<int32_t> ReadText(const std::string& text) const override;
    void SetBoundValue(const Variant& value) override;

    void ExchangeValues(PropExchange& exchange) override;
    void ResetValues(const CMXSettingsStore& settings) override;
    int32_t InitialValue() const override;

    EditTemplate BuildTemplate(char inserting) override;
    void ParseRawText() override;
    // Written without grouping, so that ReadLong can read it back.
    void FormatRawText() override { UpdateRawData(std::to_string(m_value)); }
    // Replaces the fraction rule of the base, since no decimal character may be typed here.
    bool IsValidChar(char& character) override {
        return MayTypeIntoInteger(character, PlaceIn(EditText()), GetDigitLimits());
    }
    bool IsInRange() override;
};
