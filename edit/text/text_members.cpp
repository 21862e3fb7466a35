// The masked text edit's members, and how they are stored.

#include "edit/page_ids.h"
#include "edit/text_control.h"
#include "edit/text_routines.h"
#include "resources/edit/bitmaps.h"

namespace {

constexpr DISPID kDispidCharacters = 27;

// Its part of an older block.
constexpr size_t kOlderFlags = 32;
constexpr uint16_t kOlderUsesMaskBit = 0x8000;
constexpr size_t kOlderCharacters = 34;
constexpr size_t kOlderPasswordChar = 36;
constexpr size_t kOlderMaxLength = 38;

}  // namespace

std::vector<Member> CMXTextCtrl::OwnMembers() {
    using Text = CMXTextCtrl;
    const auto maxLength = [](DISPID id, std::string_view name) {
        return property(id, name, &Text::GetMaxLength,
                        [name](Text& edit, int16_t length) { edit.SetMaxLength(length, name); });
    };
    const auto useFillChar = [](DISPID id, std::string_view name) {
        return property(id, name, &Text::m_useFillChar,
                        [name](Text& edit, BOOL use) { edit.SetUseFillChar(use, name); });
    };
    return {
        memberProperty(1, "ValidateMask", &Text::m_validateMask, &Text::SetModifiedFlag),
        memberProperty(8, "CharacterTable", &Text::m_characterTable,
                       [](Text& edit) { edit.Accepted("CharacterTable"); }),
        property(9, "Mask", &Text::m_mask, &Text::SetMask).bindable(Member::kDisplayBind),
        property(19, "FillChar", &Text::GetFillCharText, &Text::SetFillChar),
        property(24, "PWCharacter", &Text::GetPasswordText, &Text::SetPasswordChar).runTimeRead(),
        maxLength(26, "MaxCharacters").runTimeRead(),
        property(kDispidCharacters, "Characters", &Text::m_characters, &Text::SetCharacters).bindable(),
        useFillChar(29, "UseUnderline").runTimeRead(),
        useFillChar(30, "UseFillChar"),
        maxLength(31, "MaxLength"),
        property(32, "PasswordChar", &Text::GetPasswordText, &Text::SetPasswordChar),
    };
}

const ControlClass& CMXTextCtrl::Class() {
    static const ControlClass text{
        .type =
            {
                .name = "kotxEdit",
                .clsid = "{A5CC20A3-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXText", "{A5CC20A4-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, Shared::kDataSource},     {3, Shared::kFontName},
                                     {4, Shared::kFontBold},       {5, Shared::kFontItalic},
                                     {6, Shared::kFontUnderline},  {7, Shared::kFontStrikeThru},
                                     {10, Shared::kSelText},       {11, Shared::kSelLength},
                                     {12, Shared::kSelStart},      {13, Shared::kAutoScroll},
                                     {14, Shared::kBorderEffect},  {15, Shared::kDataProperty},
                                     {16, Shared::kDisplayOnly},   {17, Shared::kEOLTab},
                                     {18, Shared::kErrorBeep},     {20, Shared::kFocusSelect},
                                     {21, Shared::kInsert},        {22, Shared::kJustification},
                                     {23, Shared::kRawData},       {25, Shared::kFontSize},
                                     {28, Shared::kModified},      {33, Shared::kReadOnly},
                                     {34, Shared::kHideSelection}, {35, Shared::kMouseIcon},
                                     {36, Shared::kMousePointer},  {37, Shared::kHdnHeight},
                                     {38, Shared::kHdnWidth},      {39, Shared::kHdnDataPropCount},
                                     {40, Shared::kToolTip},       {41, Shared::kDataField},
                                     {42, Shared::kDataChanged},
                                 },
                                 OwnMembers(), /*textFlags=*/0)},
                .events = {"_DMXTextEvents", "{A5CC20A5-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                           Events({{1, "Change"}, {2, "EndOfLine"}, {3, "InvalidKey"}, {4, "Invalid"}})},
            },
        .progId = "MXTEXT.MXTextCtrl.1",
        .nameId = IDS_TEXT_CONTROL,
        .toolboxBitmap = IDB_TEXT,
        .pages = Pages({CLSID_TextPage, CLSID_TextCharactersPage}),
        .create = CreateObject<CMXTextCtrl>,
    };
    return text;
}

void CMXTextCtrl::SetMask(const std::string& mask) {
    m_mask = mask;
    m_maxLength =
        mask.empty() ? kNoLimit : static_cast<int16_t>(TemplateOfMask(mask).CountInputPositions(kNoLimit));
    if (!CheckMaskData()) UpdateRawData({});
    InvalidateControl();
    Accepted("Mask");
}

void CMXTextCtrl::SetCharacters(int16_t flags) {
    m_characters = RequireRange(flags, INT16_MIN, kAllCharacterFlags, IDS_BAD_CHARACTERS);
    Accepted("Characters");
}

void CMXTextCtrl::SetMaxLength(int16_t length, std::string_view property) {
    m_maxLength = RequireRange(length, 0, kNoLimit - 1, IDS_BAD_MAXLENGTH) == 0 ? kNoLimit : length;
    Accepted(property);
}

void CMXTextCtrl::SetPasswordChar(const std::string& text) {
    m_passwordChar = FirstCharacter(text);
    InvalidateControl();
    Accepted("PWCharacter");
}

void CMXTextCtrl::SetUseFillChar(BOOL use, std::string_view property) {
    m_useFillChar = RequireBool(use, IDS_BAD_USEFILLCHAR);
    InvalidateControl();
    Accepted(property);
}

void CMXTextCtrl::SetFillChar(const std::string& text) {
    StoreFillChar(text);
    InvalidateControl();
    Accepted("FillChar");
}

std::optional<PageOfProperty> CMXTextCtrl::OnMapPropertyToPage(DISPID id) {
    return id == kDispidCharacters ? PageOfProperty{CLSID_TextCharactersPage, true}
                                   : CMXEditShell::OnMapPropertyToPage(id);
}

void CMXTextCtrl::ExchangeOwnProps(PropExchange& exchange) {
    exchange.Exchange("CharacterTable", m_characterTable);
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(GetFontHolder());
        SetBorderStyle(m_borderStyle);
        ExchangeFillChar(exchange);
    } else {
        const TextBuiltIns& builtIn = kTextBuiltIns;
        ExchangeShared(Shared::kBorderStyle, exchange);
        ExchangeFillChar(exchange);
        ExchangeChar(exchange, "PasswordChar", m_passwordChar, builtIn.passwordChar);
        exchange.Exchange("Characters", m_characters, builtIn.characters);
        exchange.Exchange("MaxLength", m_maxLength, builtIn.maxLength);
        exchange.Exchange("UseFillChar", m_useFillChar, builtIn.useFillChar);
        exchange.Exchange("ValidateMask", m_validateMask, builtIn.validateMask);
    }
    ExchangeShared(Shared::kToolTip, exchange);
    if (exchange.IsLoading()) m_bDataChanged = false;
    ExchangeShared(Shared::kDataField, exchange);
    // The older generation stored only the text.
    if (exchange.IsConverting()) ApplyText(m_text);
}

void CMXTextCtrl::ConvertVBXBlock(ByteView block) {
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags))
        m_useFillChar = m_validateMask = (*flags & kOlderUsesMaskBit) != 0;
    m_characters = ReadAt<int16_t>(block, kOlderCharacters).value_or(m_characters);
    m_passwordChar = ReadAt<char>(block, kOlderPasswordChar).value_or(m_passwordChar);
    m_maxLength = ReadAt<int16_t>(block, kOlderMaxLength).value_or(m_maxLength);
}

void CMXTextCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    const TextBuiltIns& builtIn = kTextBuiltIns;
    m_characters = settings.ReadInt(IDS_KEY_CHARACTERS, builtIn.characters);
    m_characterTable = settings.ReadCString(IDS_KEY_CHARACTERTABLE, builtIn.characterTable);
    m_mask = settings.ReadCString(IDS_KEY_MASK, builtIn.mask);
    m_maxLength = settings.ReadInt(IDS_KEY_MAXCHARACTERS, builtIn.maxLength);
    if (m_maxLength == 0) m_maxLength = kNoLimit;
    m_useFillChar = settings.ReadInt(IDS_KEY_USEUNDERLINE, builtIn.useFillChar) != 0;
    m_validateMask = settings.ReadInt(IDS_KEY_VALIDATEMASK, builtIn.validateMask) != 0;
    StoreFillChar(settings.ReadCString(IDS_KEY_FILLCHAR, TextOf(kEditBuiltIns.fillChar)));
    m_passwordChar = FirstCharacter(settings.ReadCString(IDS_KEY_PASSWORDCHAR, TextOf(builtIn.passwordChar)));
    UpdateRawData(AmbientDisplayName(), Reporting::Nothing);
}
