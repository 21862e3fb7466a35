/*
 * Declares the edit control whose value is its raw data, so the parse and format steps between the
 * two are empty. A mask shapes the template when there is one; otherwise Limit() gives the number
 * of positions, and without any limit the layout follows the raw data instead. The remaining
 * settings are plain members that the overrides consult as the engine asks: the character flags
 * decide on capitals, and the fill and password characters are handed out by small getters. One
 * constant of built-in values initializes those settings and also supplies the number that stands
 * for no limit.
 */
#pragma once

#include "edit/edit_shell.h"
#include "edit/text/mask.h"

/// The masked text edit's own built-in values.
struct TextBuiltIns {
    int16_t characters = kAnyCharacter;
    /// No limit, which MaxLength reads as 0.
    int16_t maxLength = EditTemplate::kMostPositions;
    char passwordChar = 0;
    bool useFillChar = true;
    bool validateMask = true;
    const char* mask = "";
    const char* characterTable = "";
};

constexpr TextBuiltIns kTextBuiltIns;

/// The masked text edit. Its raw data is its value.
class CMXTextCtrl : public CMXEditShell {
public:
    /// The numbers of its own members.
    enum Id : DISPID {
        kValidateMask = 1,
        kCharacterTable = 8,
        kMask = 9,
        kFillChar = 19,
        kPWCharacter = 24,
        kMaxCharacters = 26,
        kCharacters = 27,
        kUseUnderline = 29,
        kUseFillChar = 30,
        kMaxLength = 31,
        kPasswordChar = 32,
    };
    /// The longest mask that the page takes.
    static constexpr int kLongestMask = 255;

    static const ControlClass& Class();
    static const PropertyTable<CMXTextCtrl>& Properties();

    CMXTextCtrl() : CMXEditShell(Class(), EngineType::Text) {}

private:
    /// A MaxLength of 0 is held as this.
    static constexpr int16_t kNoLimit = kTextBuiltIns.maxLength;
    /// MaxLength takes 0, for no limit, to this.
    static constexpr int16_t kLongestLimit = kNoLimit - 1;

    static std::vector<PropertyRow<CMXTextCtrl>> Rows();
    static std::string_view Name(Id id) { return Properties().Find(id).name(); }

    int16_t GetMaxLength() const { return m_maxLength == kNoLimit ? int16_t{0} : m_maxLength; }
    // The count form of the string constructor makes the character 0 an empty text and any other a
    // text of one character.
    std::string GetPasswordText() const { return std::string(m_passwordChar ? 1 : 0, m_passwordChar); }
    std::string GetFillCharText() const { return {m_fillChar}; }
    std::string GetText() override;
    std::string GetBoundText() override;

    void SetMask(const std::string& mask);
    void SetCharacters(int16_t flags);
    void SetMaxLength(int16_t length, std::string_view property);
    void SetPasswordChar(const std::string& text);
    void SetUseFillChar(BOOL use, std::string_view property);
    void SetFillChar(const std::string& text);

    void ExchangeOwnProps(PropExchange& exchange) override;
    void ConvertVBXBlock(ByteView block) override;
    void ResetOwnProps(const CMXSettingsStore& settings) override;
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;

    EditTemplate BuildTemplate(char /*inserting*/) override {
        // Without a mask the template is just a run of Limit() positions, so a MaxLength of 10
        // gives ten.
        return m_mask.empty() ? EditTemplate{Limit()} : TemplateOfMask(m_mask);
    }
    void ParseRawText() override {}
    void FormatRawText() override {}
    void BuildDisplayText() override;
    bool IsValidChar(char& character) override;
    bool IsComplete() override;
    bool IsInRange() override { return true; }
    void SaveUndo() override { m_undo = RawData(); }
    bool RestoreUndo() override;
    bool ApplyText(const std::string& text) override;
    RawDataResult ApplyRawData(const std::string& raw) override;
    void ResetCaret() override;
    char AdjustTypedChar(char character) override { return Capitalizes() ? ToMaskUpperCase(character) : character; }
    int GetMaxChars() override { return std::min(Limit(), CMXEditEngine::GetMaxChars()); }
    bool IsOverfull() override;
    // An unlimited edit has a template of kMostPositions positions, so its layout is measured by
    // what has been entered instead.
    int GetLayoutLength(int templateLength, int rawLength) override {
        return IsUnlimited() ? rawLength : templateLength;
    }
    void PrepareFocus(int inputPositions) override;
    // Turning UseFillChar off shows spaces but leaves m_fillChar as it was, so turning it on again
    // brings the same character back.
    char GetShownFillChar() const override { return m_useFillChar ? m_fillChar : ' '; }
    char GetPasswordChar() const override { return m_passwordChar; }

    /// MaxLength, whatever was loaded, as a number of positions.
    int Limit() const { return m_maxLength > 0 ? std::min(m_maxLength, kNoLimit) : kNoLimit; }
    bool IsUnlimited() const { return m_mask.empty() && Limit() == kNoLimit; }
    // kAnyCharacter is ruled out before the bit test, because it is a value of its own and not a
    // set of flags.
    bool Capitalizes() const { return m_characters != kAnyCharacter && (m_characters & kCapitalize); }
    std::string CapitalizedRawData() const {
        return m_mask.empty() && Capitalizes() ? CapitalizeWords(RawData()) : RawData();
    }
    std::string DisplayTextOf(std::string_view raw);
    bool CheckMaskData();

    std::string m_characterTable;
    // The raw data at the last SaveUndo; no separate value is needed, since the raw data is the
    // value.
    std::string m_undo;
    int16_t m_characters = kTextBuiltIns.characters;
    int16_t m_maxLength = kTextBuiltIns.maxLength;
    char m_passwordChar = kTextBuiltIns.passwordChar;
    bool m_useFillChar = kTextBuiltIns.useFillChar;
    bool m_validateMask = kTextBuiltIns.validateMask;
};
