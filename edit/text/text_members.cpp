// The masked text edit's members, and how they are stored.

#include "edit/page_ids.h"
#include "edit/text_control.h"
#include "edit/text_routines.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

namespace {

// Its part of an older block.
constexpr size_t kOlderFlags = 32;
// One bit for two properties: it sets UseFillChar and ValidateMask alike.
constexpr uint16_t kOlderUsesMaskBit = 0x8000;
constexpr size_t kOlderCharacters = 34;
// A single byte, unlike its neighbours, which are 16-bit words.
constexpr size_t kOlderPasswordChar = 36;
constexpr size_t kOlderMaxLength = 38;

}  // namespace

// One row for each property ties together its automation member, the field it is stored in, its
// built-in value, its key among the saved defaults and its item on the page. Rows marked
// readByHand are read in ResetOwnProps, and those without a place are stored by the code their
// comments name. The last three members are second names for properties listed above them and have
// no storage, key or page item of their own.
std::vector<PropertyRow<CMXTextCtrl>> CMXTextCtrl::Rows() {
    using Text = CMXTextCtrl;
    using Row = PropertyRow<Text>;
    const TextBuiltIns& builtIn = kTextBuiltIns;
    // Serves both MaxLength and MaxCharacters. The name is captured so that the setter reports the
    // change under the name through which it was made.
    const auto maxLength = [](Id id, std::string_view name) {
        return property(id, name, &Text::GetMaxLength,
                        [name](Text& edit, int16_t length) { edit.SetMaxLength(length, name); });
    };
    // The same for UseFillChar and UseUnderline. The setter takes a BOOL so that RequireBool sees
    // the value before it is narrowed to bool.
    const auto useFillChar = [](Id id, std::string_view name) {
        return property(id, name, &Text::m_useFillChar,
                        [name](Text& edit, BOOL use) { edit.SetUseFillChar(use, name); });
    };
    // A place gives the table the field itself. What is written through it bypasses SetMaxLength,
    // so a 0 is not turned into kNoLimit on the way.
    const Place<Text, int16_t> maxLengthPlace = [](Text& edit) -> int16_t& { return edit.m_maxLength; };
    const Place<Text, bool> useFillCharPlace = [](Text& edit) -> bool& { return edit.m_useFillChar; };
    const Place<Text, int16_t> characters = [](Text& edit) -> int16_t& { return edit.m_characters; };
    return RowsOf<Text>(
        // Read in the reset by hand, as 0 stands for no limit. The page shows no limit as 0.
        Row{maxLength(kMaxLength, "MaxLength"), maxLengthPlace, builtIn.maxLength}
            .savedAs(IDS_KEY_MAXCHARACTERS)
            .readByHand()
            .resetOnPageTo(int16_t{0})
            .onPage(row::integer(text_page::kMaxLength).within(0, kLongestLimit)),
        Row{useFillChar(kUseFillChar, "UseFillChar"), useFillCharPlace, builtIn.useFillChar}
            .savedAs(IDS_KEY_USEUNDERLINE)
            .onPage(row::check(text_page::kUseFillChar)),
        Row{memberProperty(kValidateMask, "ValidateMask", &Text::m_validateMask, &Text::SetModifiedFlag),
            PlaceOf<Text, bool>(&Text::m_validateMask), builtIn.validateMask}
            .savedAs(IDS_KEY_VALIDATEMASK)
            .onPage(row::check(text_page::kValidateMask)),
        // Stored by the shell.
        Row{property(kFillChar, kFillCharProperty, &Text::GetFillCharText, &Text::SetFillChar)}
            .savedAs(IDS_KEY_FILLCHAR)
            .readByHand()
            .resetOnPageTo(TextOf(kEditBuiltIns.fillChar))
            .onPage(row::text(text_page::kFillChar).atMost(1)),
        // Stored as a character.
        Row{property(kPasswordChar, "PasswordChar", &Text::GetPasswordText, &Text::SetPasswordChar)}
            .savedAs(IDS_KEY_PASSWORDCHAR)
            .readByHand()
            .resetOnPageTo(TextOf(builtIn.passwordChar))
            .onPage(row::text(text_page::kPasswordChar)),
        // Stored by the shell, as every edit holds one.
        Row{property(kMask, kMaskProperty, &Text::m_mask, &Text::SetMask).bindable(Member::kDisplayBind)}
            .savedAs(IDS_KEY_MASK)
            .readByHand()
            .resetOnPageTo(std::string{builtIn.mask})
            .onPage(row::text(text_page::kMask).atMost(kLongestMask)),
        // Stored first, without a built-in value.
        Row{memberProperty(kCharacterTable, "CharacterTable", &Text::m_characterTable,
                           [](Text& edit) { edit.Accepted(Name(kCharacterTable)); }),
            PlaceOf<Text, std::string>(&Text::m_characterTable), std::string{builtIn.characterTable}}
            .storedByHand()
            .storedWithoutBuiltIn()
            .savedAs(IDS_KEY_CHARACTERTABLE)
            .readByHand()
            .resetOnPageTo(std::string{builtIn.characterTable})
            .onPage(row::text(text_page::kCharacterTable)),
        Row{property(kCharacters, "Characters", &Text::m_characters, &Text::SetCharacters).bindable(), characters,
            builtIn.characters}
            .savedAs(IDS_KEY_CHARACTERS)
            .onPage(row::integer(217)),
        property(kPWCharacter, "PWCharacter", &Text::GetPasswordText, &Text::SetPasswordChar).runTimeRead(),
        maxLength(kMaxCharacters, "MaxCharacters").runTimeRead(),
        useFillChar(kUseUnderline, "UseUnderline").runTimeRead());
}

// Built at the first call and then shared by the control class, the property page, storing and
// resetting.
const PropertyTable<CMXTextCtrl>& CMXTextCtrl::Properties() {
    static const PropertyTable<CMXTextCtrl> table{Rows()};
    return table;
}

// Describes the control to the framework once: its interfaces, events, pages and factory. The
// dispatch members are the shared ones, numbered here, followed by the edit's own from
// Properties(). Compiled clients call members and receive events by number, so existing numbers
// and GUIDs must not change.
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
                                 Properties().Members(), /*textFlags=*/0)},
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

// The mask decides the maximum length and overwrites an earlier MaxLength: "%%-%%" has four input
// positions and so gives 4. An empty mask lifts the limit.
void CMXTextCtrl::SetMask(const std::string& mask) {
    m_mask = mask;
    m_maxLength =
        mask.empty() ? kNoLimit : static_cast<int16_t>(TemplateOfMask(mask).CountInputPositions(kNoLimit));
    // Must follow the change of m_mask, which the check reads. Raw data that does not fit the new
    // mask is dropped as a whole; under an empty mask everything passes and is kept.
    if (!CheckMaskData()) UpdateRawData({});
    InvalidateControl();
    Accepted(Name(kMask));
}

void CMXTextCtrl::SetCharacters(int16_t flags) {
    // Only values above 63 are refused. Negative ones pass because kAnyCharacter is -1. Data
    // already entered is not tested against the new flags.
    m_characters = RequireRange(flags, INT16_MIN, kAllCharacterFlags, IDS_BAD_CHARACTERS);
    Accepted(Name(kCharacters));
}

void CMXTextCtrl::SetMaxLength(int16_t length, std::string_view property) {
    // 0 is accepted and kept as kNoLimit, while 10 is kept as 10. The code that compares lengths
    // relies on never meeting a 0 that means no limit.
    m_maxLength = RequireRange(length, 0, kLongestLimit, IDS_BAD_MAXLENGTH) == 0 ? kNoLimit : length;
    Accepted(property);
}

void CMXTextCtrl::SetPasswordChar(const std::string& text) {
    // Only the first character counts. Once it is set, BuildDisplayText shows it in place of each
    // raw character.
    m_passwordChar = FirstCharacter(text);
    SayWhetherHidden();
    InvalidateControl();
    Accepted(Name(kPWCharacter));
}

void CMXTextCtrl::SetUseFillChar(BOOL use, std::string_view property) {
    m_useFillChar = RequireBool(use, IDS_BAD_USEFILLCHAR);
    InvalidateControl();
    Accepted(property);
}

// Takes digits and letters too, unlike CMXSeparatedEdit::SetFillChar.
void CMXTextCtrl::SetFillChar(const std::string& text) {
    StoreFillChar(text);
    InvalidateControl();
    Accepted(Name(kFillChar));
}

std::optional<PageOfProperty> CMXTextCtrl::OnMapPropertyToPage(DISPID id) {
    // Characters has a page of its own; every other property is left to the shell.
    return id == kCharacters ? PageOfProperty{CLSID_TextCharactersPage, true}
                             : CMXEditShell::OnMapPropertyToPage(id);
}

// Loads and saves through the same calls, so their order is the stored order, and moving one
// changes the format of existing forms. CharacterTable comes first and DataField last, whether or
// not an older block is being converted.
void CMXTextCtrl::ExchangeOwnProps(PropExchange& exchange) {
    // An entry is either a property id, exchanged through its table row, or a function for what a
    // row cannot do. The unary plus turns the lambda into a plain function pointer. The array size
    // has to grow with the list.
    static constexpr std::array<PropertyTable<CMXTextCtrl>::Stored, 5> kStored{
        +[](CMXTextCtrl& edit, PropExchange& form) {
            ExchangeChar(form, Name(kPasswordChar), edit.m_passwordChar, kTextBuiltIns.passwordChar);
        },
        kCharacters,
        kMaxLength,
        kUseFillChar,
        kValidateMask,
    };
    const PropertyTable<CMXTextCtrl>& table = Properties();
    table.Find(kCharacterTable).Exchange(*this, exchange);
    // An older block holds neither the border style nor the kStored properties in this form, so
    // they are not exchanged; ConvertVBXBlock takes the edit's own values from the block.
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(GetFontHolder());
        // Sends the style already held through its setter, so that it takes effect.
        SetBorderStyle(m_borderStyle);
        ExchangeFillChar(exchange);
    } else {
        ExchangeShared(Shared::kBorderStyle, exchange);
        ExchangeFillChar(exchange);
        table.Exchange(*this, exchange, kStored);
    }
    ExchangeShared(Shared::kToolTip, exchange);
    // Loading sets data through the same paths as editing, but it is no change by the user.
    if (exchange.IsLoading()) m_bDataChanged = false;
    ExchangeShared(Shared::kDataField, exchange);
    // The older generation stored only the text.
    if (exchange.IsConverting()) ApplyText(m_text);
}

// Takes the edit's own values from fixed offsets in the block. A value that cannot be read leaves
// its field as it was. Flags of 0x8000 turn on both the fill character and the validation, and
// flags without that bit turn both off.
void CMXTextCtrl::ConvertVBXBlock(ByteView block) {
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags))
        m_useFillChar = m_validateMask = (*flags & kOlderUsesMaskBit) != 0;
    m_characters = ReadAt<int16_t>(block, kOlderCharacters).value_or(m_characters);
    m_passwordChar = ReadAt<char>(block, kOlderPasswordChar).value_or(m_passwordChar);
    m_maxLength = ReadAt<int16_t>(block, kOlderMaxLength).value_or(m_maxLength);
}

// Gives a new control its saved defaults, or the built-in values where none are saved. Fields are
// written directly, so no setter runs: nothing is reported as changed, and the saved mask does not
// recompute the maximum length as SetMask would.
void CMXTextCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    const TextBuiltIns& builtIn = kTextBuiltIns;
    const PropertyTable<CMXTextCtrl>& table = Properties();
    // Takes the keys from the table, so that they match those under which the page saves.
    const auto key = [&](Id id) { return table.Find(id).savedKey(); };
    // Covers the rows that are not marked readByHand; the lines below read the others.
    table.ReadSaved(*this, settings);
    m_characterTable = settings.ReadCString(key(kCharacterTable), builtIn.characterTable);
    m_mask = settings.ReadCString(key(kMask), builtIn.mask);
    m_maxLength = settings.ReadInt(key(kMaxLength), builtIn.maxLength);
    // The page shows and saves no limit as 0, which the rest of the edit knows as kNoLimit.
    if (m_maxLength == 0) m_maxLength = kNoLimit;
    StoreFillChar(settings.ReadCString(key(kFillChar), TextOf(kEditBuiltIns.fillChar)));
    m_passwordChar = FirstCharacter(settings.ReadCString(key(kPasswordChar), TextOf(builtIn.passwordChar)));
    // A new control starts with the name its container gives it as its text, set without reporting
    // a change.
    UpdateRawData(AmbientDisplayName(), Reporting::Nothing);
}
