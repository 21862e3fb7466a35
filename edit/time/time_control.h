#pragma once

#include "edit/separated_edit.h"
#include "edit/time/time_value.h"

/// The time edit's own built-in values.
struct TimeBuiltIns {
    /// Both as WIN.INI has it.
    int16_t fmtHours = 0;
    int16_t fmtLeadingZero = 0;
    /// With the seconds.
    int16_t fmtSeconds = 0;
    char fmtSeparator = ':';
    int32_t minValue = kEmptyTime;
    int32_t maxValue = kLastSecond;
    const char* fmtAM = "AM";
    const char* fmtPM = "PM";
};

constexpr TimeBuiltIns kTimeBuiltIns;

/// The time edit. Its value is in seconds since midnight.
class CMXTimeCtrl : public CMXSeparatedEdit {
public:
    /// The numbers of its own members.
    enum Id : DISPID {
        kMaxValue = 12,
        kMinValue = 13,
        kValue = 14,
        kFillChar = 20,
        kFmtControl = 24,
        kFmtSeparator = 30,
        kFmtLeadingZero = 31,
        kFmtSeconds = 32,
        kFmtHours = 33,
        kFmtAM = 34,
        kFmtPM = 35,
    };

    static const ControlClass& Class();
    static const PropertyTable<CMXTimeCtrl>& Properties();

    CMXTimeCtrl() : CMXSeparatedEdit(Class(), EngineType::Time) { StartAfresh(); }

private:
    /// The values of FmtHours, where "yes" is the 24-hour clock, and of FmtLeadingZero.
    enum Choice : int16_t { kFromWinIni = 0, kNo = 1, kYes = 2 };
    static_assert(kTimeBuiltIns.fmtHours == kFromWinIni && kTimeBuiltIns.fmtLeadingZero == kFromWinIni);
    /// The bits of FmtControl, and of an older block's flags.
    enum FormatBit { kNoSecondsBit = 1, k24HoursBit = 2, kLeadingZeroBit = 4, kAllFormatBits = 7 };

    static std::vector<PropertyRow<CMXTimeCtrl>> Rows();
    static PropertyRow<CMXTimeCtrl> LimitRow(Id id, std::string_view name, int32_t CMXTimeCtrl::*limit,
                                             int32_t builtIn, int stringId);
    /// The change action of a designator.
    static void Redraws(CMXTimeCtrl& edit, const Written& written);

    /// From the properties, and from WIN.INI as it is now.
    TimeFormat Format() const;
    int32_t RequireTime(int32_t time, int stringId) const;
    /// Answers whether that changed the value.
    bool UpdateValue(int32_t time);

    int32_t GetValue();
    void SetValue(int32_t time);
    int16_t GetFmtControl() const;
    void SetFmtControl(int16_t bits);
    void ApplyFormatBits(int bits, bool fromWinIni);

    Variant GetBoundValue(VARTYPE columnType) override;
    void SetBoundValue(const Variant& value) override;
    /// A time beyond the day would be saved as another.
    bool IsSavable() override;
    bool HasMomentForRawData() const override { return true; }
    /// With the half of the day as the field shows it.
    std::string GetEntryText() override;
    /// A column of dates is given the time itself, whatever designators the text shows.
    Variant GetBoundTextFor(VARTYPE columnType) override {
        return columnType == VT_DATE ? GetBoundValue(columnType) : Variant{GetBoundText()};
    }

    void ExchangeOwnProps(PropExchange& exchange) override;
    void ConvertVBXBlock(ByteView block) override;
    void ResetOwnProps(const CMXSettingsStore& settings) override;

    /// A fill character A or P would be read as the half of the day.
    bool IsEnteredLetter(char character) const override {
        return AnsiLower(character) == 'a' || AnsiLower(character) == 'p';
    }
    EditTemplate BuildTemplate(char inserting) override;
    void ParseRawText() override;
    void FormatRawText() override;
    void BuildDisplayText() override;
    /// A value beyond the day was stored during an entry. It becomes empty when it is first shown, as the entry's
    /// would, and not before.
    void BuildLoadedDisplayText() override { UpdateText(Format().DisplayText(m_value)); }
    bool IsValidChar(char& character) override;
    bool IsComplete() override { return IsTimeOfDay(m_value); }
    bool IsInRange() override { return m_value >= m_minValue && m_value <= m_maxValue; }
    void SaveUndo() override {
        m_undo = m_value;
        m_undoEntry = m_heldEntry;
    }
    bool RestoreUndo() override;
    void ShowUndoneValue() override;
    bool ApplyText(const std::string& text) override;
    RawDataResult ApplyRawData(const std::string& raw) override;

    int32_t m_value = 0;
    int32_t m_undo = 0;
    /// An entry beyond the day, which leaving the field has made an empty value. It stands, and is refused by every
    /// save, until the person types another or something writes the value.
    std::string m_heldEntry;
    std::string m_undoEntry;
    int32_t m_minValue = kTimeBuiltIns.minValue;
    int32_t m_maxValue = kTimeBuiltIns.maxValue;
    int16_t m_fmtHours = kTimeBuiltIns.fmtHours;
    /// 0 shows them.
    int16_t m_fmtSeconds = kTimeBuiltIns.fmtSeconds;
    int16_t m_fmtLeadingZero = kTimeBuiltIns.fmtLeadingZero;
    std::string m_fmtAM{kTimeBuiltIns.fmtAM};
    std::string m_fmtPM{kTimeBuiltIns.fmtPM};
};
