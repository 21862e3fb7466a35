#pragma once

#include "edit/date/date_format.h"
#include "edit/separated_edit.h"

/// The date edit's own built-in values. A stored set that lacks a limit gives the widest range of an automation
/// date; a reset gives the usual range.
struct DateBuiltIns {
    int16_t fmtControl = 0;
    int16_t fmtDay = DateFormat::kPlain;
    int16_t fmtMonth = DateFormat::kPlain;
    int16_t fmtYear = DateFormat::kFourDigits;
    int16_t dateType = 1;
    char fmtSeparator = '-';
    Date minValue{1, 20, 1900};
    Date maxValue{10, 28, 2065};
    int32_t storedMinValue = kVisualBasicDates.smallest;
    int32_t storedMaxValue = kVisualBasicDates.largest;
};

constexpr DateBuiltIns kDateBuiltIns;

/// The date edit. It holds dates, and gives and takes them as serials of its DateType.
class CMXDateCtrl : public CMXSeparatedEdit {
public:
    /// The numbers of its own members.
    enum Id : DISPID {
        kFmtSeparator = 11,
        kFillChar = 17,
        kFmtControl = 21,
        kFmtDay = 27,
        kFmtMonth = 28,
        kFmtYear = 29,
        kMaxValue = 34,
        kMinValue = 35,
        kValue = 36,
        kDateType = 37,
    };

    static const ControlClass& Class();
    static const PropertyTable<CMXDateCtrl>& Properties();

    CMXDateCtrl() : CMXSeparatedEdit(Class(), EngineType::Date) { StartAfresh(); }

private:
    static std::vector<PropertyRow<CMXDateCtrl>> Rows();
    /// Read and stored by hand, as a serial.
    static PropertyRow<CMXDateCtrl> LimitRow(Id id, std::string_view name, Date CMXDateCtrl::*limit,
                                             const Date& builtIn, int stringId);

    const DateType& Type() const { return DateTypeOf(m_dateType); }
    /// From the properties, or from WIN.INI as it is now.
    DateFormat Format() const;
    Date RequireDate(int32_t serial, int stringId) const;
    /// In the control's numbering. A date that does not exist, such as a typed 30 February, has the invalid serial:
    /// counted on into March it would pass for another date.
    int32_t SerialOf(const Date& date) const;
    bool IsAnotherDateThan(const Date& before) const;

    int32_t GetValue();
    void SetValue(int32_t serial);
    void SetDateType(int16_t type);
    void NarrowToMirevaneDates();

    /// A column of dates counts days as automation does, whatever numbering the control uses; a column of numbers
    /// keeps the control's own serial.
    Variant GetBoundValue(VARTYPE columnType) override;
    void SetBoundValue(const Variant& value) override;
    /// A column of dates is given the date itself, and any other column the text with the whole year: a year of
    /// two digits leaves its century to be guessed.
    Variant GetBoundTextFor(VARTYPE columnType) override;
    /// A date that does not exist would be saved as another.
    bool IsSavable() override;
    bool HasMomentForRawData() const override { return true; }

    void ExchangeOwnProps(PropExchange& exchange) override;
    void ConvertVBXBlock(ByteView block) override;
    void ResetOwnProps(const CMXSettingsStore& settings) override;

    bool IsSeparator(char character) const override {
        return character == m_fmtSeparator || character == Format().separator;
    }
    EditTemplate BuildTemplate(char inserting) override;
    void ParseRawText() override;
    void FormatRawText() override { UpdateRawData(Format().RawText(m_value)); }
    void BuildDisplayText() override { UpdateText(Format().DisplayText(m_value)); }
    bool IsValidChar(char& character) override { return IsDigit(character) || character == ' '; }
    bool IsComplete() override { return IsValidDate(Type(), m_value); }
    bool IsInRange() override;
    void SaveUndo() override { m_undo = m_value; }
    bool RestoreUndo() override {
        m_value = m_undo;
        return true;
    }
    void ShowUndoneValue() override { RebuildTexts(); }
    bool ApplyText(const std::string& text) override;
    RawDataResult ApplyRawData(const std::string& raw) override;

    int16_t m_fmtControl = kDateBuiltIns.fmtControl;
    int16_t m_fmtDay = kDateBuiltIns.fmtDay;
    int16_t m_fmtMonth = kDateBuiltIns.fmtMonth;
    int16_t m_fmtYear = kDateBuiltIns.fmtYear;
    int16_t m_dateType = kDateBuiltIns.dateType;
    Date m_value;
    Date m_undo;
    Date m_minValue = kDateBuiltIns.minValue;
    Date m_maxValue = kDateBuiltIns.maxValue;
};
