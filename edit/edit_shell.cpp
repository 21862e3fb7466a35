// The members that the edits share.

#include "edit/edit_shell.h"

#include "edit/common_names.h"
#include "edit/page_ids.h"
#include "resources/edit/about_boxes.h"
#include "resources/edit/page_dialogs.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"
#include "shared/saved_defaults.h"

namespace {

using Edit = CMXEditShell;
using Shared = CMXEditShell::Shared;

/// The row's number; each control gives the member its own.
constexpr DISPID Id(Shared member) {
    return static_cast<DISPID>(member);
}

PropertyRow<Edit> FontRow(Shared id, std::string_view name, FontAttribute attribute) {
    return fontMember(Id(id), name, attribute, {ReportChange});
}

}  // namespace

// A row ties a property's name to the way it is read and written and, where it has them, to its
// built-in value, settings key and page control. The numbers counted from 1 serve only to find a
// row: Members puts the control's own in their place, and only for the rows that the control
// names.
std::vector<PropertyRow<Edit>> Edit::Rows() {
    using Row = PropertyRow<Edit>;
    const EditBuiltIns& builtIn = kEditBuiltIns;
    // The edits take a Boolean as a short, without the high word of the long that it comes in.
    const auto accepts = [](Edit& edit, const Written& written) { edit.Accepted(written.name); };
    // ReadOnly and DisplayOnly are two names for m_readOnly. A write of either one is reported
    // under DisplayOnly.
    const auto acceptsAsDisplayOnly = [](Edit& edit, const Written&) { edit.Accepted(Shared::kDisplayOnly); };
    const auto setModified = [](Edit& edit, BOOL modified) {
        edit.SetEntryModified(edit.RequireBool(modified, IDS_BAD_MODIFIED));
        edit.Accepted(Shared::kModified);
    };
    const auto setSelStart = [](Edit& edit, int32_t start) {
        edit.SetSelStart(start);
        edit.Accepted(Shared::kSelStart);
    };
    const auto setSelLength = [](Edit& edit, int32_t length) {
        edit.SetSelLength(length);
        edit.Accepted(Shared::kSelLength);
    };
    const auto setSelText = [](Edit& edit, const std::string& text) {
        edit.SetSelText(text);
        edit.Accepted(Shared::kSelText);
    };
    // The member's number differs between controls, so it is looked up by name in the control's
    // own table. The result of Find is used directly, so a control on which this runs must list
    // DataSource.
    const auto bind = [](ADBHelper& helper) {
        auto& edit = static_cast<Edit&>(helper);
        edit.BindDataSource(edit.GetClass().type.dispatch.Find(RowOf(Shared::kDataSource).name())->id);
    };
    const auto acceptField = [](ADBHelper& edit) { static_cast<Edit&>(edit).Accepted(Shared::kDataField); };
    const auto getMouseIcon = [](Edit& edit) { return ReadPicture(edit, edit.m_mouse.icon); };
    // A pointer to member cannot name a field inside m_mouse, so the row gets at it through a
    // function that returns a reference.
    const Place<Edit, int16_t> pointer = [](Edit& edit) -> int16_t& { return edit.m_mouse.pointer; };

    // The rows of the style, which the older generation kept under a single key, are read in the reset by a rule of
    // their own.
    return RowsOf<Edit>(
        Row::flag<int16_t>(Id(Shared::kAutoScroll), "AutoScroll", &Edit::m_autoScroll, builtIn.autoScroll,
                           IDS_BAD_AUTOSCROLL, accepts)
            .savedAs(IDS_KEY_AUTOSCROLL)
            .readByHand(),
        Row::flag<int16_t>(Id(Shared::kReadOnly), "ReadOnly", &Edit::m_readOnly, builtIn.readOnly, IDS_BAD_READONLY,
                           acceptsAsDisplayOnly)
            .savedAs(IDS_KEY_READONLY)
            .readByHand()
            .onPage(row::check(general_page::kReadOnly)),
        Row{Row::flag<int16_t>(Id(Shared::kDisplayOnly), "DisplayOnly", &Edit::m_readOnly, builtIn.readOnly,
                               IDS_BAD_READONLY, accepts)
                .member()
                .runTimeRead()},
        Row::flag<int16_t>(Id(Shared::kEOLTab), "EOLTab", &Edit::m_eolTab, builtIn.eolTab, IDS_BAD_EOLTAB, accepts)
            .savedAs(IDS_KEY_EOLTAB)
            .readByHand()
            .onPage(row::check(general_page::kEOLTab)),
        Row::flag<int16_t>(Id(Shared::kErrorBeep), "ErrorBeep", &Edit::m_errorBeep, builtIn.errorBeep,
                           IDS_BAD_ERRORBEEP, accepts)
            .savedAs(IDS_KEY_ERRORBEEP)
            .readByHand()
            .onPage(row::check(general_page::kErrorBeep)),
        Row::flag<int16_t>(Id(Shared::kFocusSelect), "FocusSelect", &Edit::m_focusSelect, builtIn.focusSelect,
                           IDS_BAD_FOCUSSELECT, accepts)
            .savedAs(IDS_KEY_FOCUSSELECT)
            .readByHand()
            .onPage(row::check(general_page::kFocusSelect)),
        // Stored without a built-in value: a stored form that lacks it leaves it as it is.
        Row::flag<int16_t>(Id(Shared::kHideSelection), "HideSelection", &Edit::m_hideSelection,
                           builtIn.hideSelection, IDS_BAD_HIDESELECTION, accepts)
            .storedWithoutBuiltIn()
            .savedAs(IDS_KEY_HIDESELECTION)
            .notWrittenByPage(),
        // Stored with the engine's entry.
        property(Id(Shared::kModified), kModifiedProperty, &Edit::IsEntryModified, setModified).runTimeRead(),
        Row::plain(Id(Shared::kInsert), "Insert", &Edit::m_insert, builtIn.insert, &Edit::SetInsert)
            .savedAs(IDS_KEY_INSERT)
            .readByHand()
            .onPage(row::check(general_page::kInsert)),
        Row::plain(Id(Shared::kBorderEffect), "BorderEffect", &Edit::m_borderEffect, builtIn.borderEffect,
                   &Edit::SetBorderEffect)
            .ofEnum("enumBE")
            .savedAs(IDS_KEY_BORDEREFFECT)
            .readByHand()
            .onPage(row::index(general_page::kBorderEffect)),
        // An older stored form delivers a block under its name. What a reset gives depends on the kind of edit.
        Row::plain(Id(Shared::kJustification), "Justification", &Edit::m_justification, builtIn.storedJustification,
                   &Edit::SetJustification)
            .ofEnum("enumJU")
            .storedByHand()
            .savedAs(IDS_KEY_JUSTIFICATION)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::index(general_page::kJustification)),
        Row::plain(Id(Shared::kMousePointer), "MousePointer", pointer, builtIn.mousePointer, &Edit::SetMousePointer)
            .ofEnum("enumMP")
            .savedAs(IDS_KEY_MOUSEPOINTER)
            .onPage(row::index(general_page::kMousePointer)),
        property(Id(Shared::kMouseIcon), "MouseIcon", getMouseIcon, &Edit::SetMouseIcon),
        // Stored by each control among its own properties.
        Row::plain(Id(Shared::kToolTip), "ToolTip", &Edit::m_toolTip, std::string{}, &Edit::SetToolTip)
            .storedByHand()
            .onPage(row::text(general_page::kToolTip)),

        // Stored with the engine's entry.
        Row{property(Id(Shared::kRawData), kRawDataProperty, &Edit::GetRawData, &Edit::SetRawData)
                .bindable(Member::kDisplayBind)}
            .onPage(row::text(IDC_RAWDATA)),
        property(Id(Shared::kSelStart), "SelStart", &Edit::GetSelectionStart, setSelStart).runTimeRead(),
        property(Id(Shared::kSelLength), "SelLength", &Edit::GetSelectionLength, setSelLength).runTimeRead(),
        property(Id(Shared::kSelText), "SelText", &Edit::GetSelText, setSelText).runTimeRead(),

        memberProperty(Id(Shared::kDataSource), "DataSource", &Edit::m_dataSource, bind)
            .ofType("ICursor")
            .bindable(),
        // Stored by each control, after its own properties.
        Row::plainMember(Id(Shared::kDataField), "DataField", &Edit::m_dataField, std::string{}, acceptField)
            .storedByHand(),
        // What a reset gives depends on the kind of edit.
        Row::plain(Id(Shared::kDataProperty), "DataProperty", &Edit::m_dataProperty, builtIn.storedDataProperty,
                   &Edit::SetDataProperty)
            .ofEnum("enumDPV")
            .savedAs(IDS_KEY_DATAPROPERTY)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::index(general_page::kDataProperty)),
        property(Id(Shared::kDataChanged), "DataChanged", &Edit::m_bDataChanged, &Edit::SetDataChanged).hidden(),

        // For the pages.
        property(Id(Shared::kHdnHeight), common_name::kHdnHeight,
                 [](Edit& edit) { return edit.GetControlSize().cy; })
            .hidden(),
        property(Id(Shared::kHdnWidth), common_name::kHdnWidth, [](Edit& edit) { return edit.GetControlSize().cx; })
            .hidden(),
        Row{property(Id(Shared::kHdnDataPropCount), "HdnDataPropCount",
                     [](Edit& edit) -> int16_t { return edit.HasValue() ? 3 : 2; })
                .hidden()}
            .onPage(row::integer(276)),

        FontRow(Shared::kFontName, common_name::kFontName, FontAttribute::Name),
        FontRow(Shared::kFontSize, common_name::kFontSize, FontAttribute::Size),
        FontRow(Shared::kFontBold, common_name::kFontBold, FontAttribute::Bold),
        FontRow(Shared::kFontItalic, common_name::kFontItalic, FontAttribute::Italic),
        FontRow(Shared::kFontUnderline, common_name::kFontUnderline, FontAttribute::Underline),
        FontRow(Shared::kFontStrikeThru, common_name::kFontStrikeThru, FontAttribute::Strikethrough),

        // Stored by each control, among its own properties, and converted from an older set.
        Row::plain(DISPID_BORDERSTYLE, "BorderStyle", &Edit::m_borderStyle, builtIn.borderStyle,
                   &Edit::SetBorderStyle)
            .ofEnum("enumBS")
            .storedByHand()
            .savedAs(IDS_KEY_BORDERSTYLE)
            .readByHand()
            .onPage(row::index(general_page::kBorderStyle)),
        // Stored with the engine's entry; each control gives its flags.
        Row{property(DISPID_TEXT, kTextProperty, &Edit::GetText, &Edit::SetText).asDefault()}.onPage(
            row::text(IDC_TEXT)),
        // The stock member, for the General page.
        Row{stockMember(DISPID_ENABLED)}.onPage(row::check(general_page::kEnabled)));
}

// Built once, on the first call, and kept until the program ends, so references to rows stay
// usable. Rows may call RowOf inside its lambdas, which run later, but not while it builds the
// table: that would enter the initialization of this static again, which C++ leaves undefined.
const PropertyTable<Edit>& Edit::Properties() {
    static const PropertyTable<Edit> table{Rows()};
    return table;
}

// Adds the shared members that the control names to its own and sorts both together by number. The
// members with standard numbers follow behind the sorted part, in the order in which they are
// added here. The sort gives equal numbers no fixed order.
std::vector<Member> Edit::Members(std::initializer_list<SharedNumber> shared, std::vector<Member> own,
                                  unsigned textFlags) {
    for (const auto& [id, member, flags] : shared) own.push_back(RowOf(member).member().renumbered(id).with(flags));
    // Compared as unsigned, a negative number sorts behind the positive ones: -1 becomes
    // 4294967295.
    std::ranges::sort(own, {}, [](const Member& member) { return static_cast<uint32_t>(member.id); });

    own.push_back(RowOf(Shared::kText).member().with(textFlags));
    own.push_back(RowOf(Shared::kBorderStyle).member());
    for (const DISPID id : {DISPID_BACKCOLOR, DISPID_FORECOLOR, DISPID_ENABLED, DISPID_FONT, DISPID_HWND})
        own.push_back(stockMember(id));
    own.push_back(method(DISPID_ABOUTBOX, "AboutBox", [](Edit& edit) {
        ShowAboutBox(EditAboutBox(static_cast<size_t>(edit.GetEngineType())));
    }));
    return own;
}

std::vector<Member> CMXEditShell::Events(std::initializer_list<Numbered> own) {
    const std::vector available{
        event(0, "Change"),
        event(0, "EndOfLine"),
        event(0, "InvalidKey", {byReference<int16_t>("nChar")}),
        event(0, "Invalid", {byValue<HWND>("hWnd")}),
        event(0, "OutOfRange", {byValue<HWND>("hWnd")}),
    };
    std::vector<Member> events;
    for (const auto& [id, name] : own) {
        const auto found = std::ranges::find_if(
            available, [&name = name](const Member& member) { return EqualsIgnoreCase(member.name, name); });
        // A name that is not in the list throws here, while the control's events are put together,
        // and not when the event is fired.
        if (found == available.end()) throw OleError{DISP_E_MEMBERNOTFOUND, name};
        events.push_back(found->renumbered(id));
        // The search ignores case, so the control's own spelling replaces the list's: an entry
        // "invalidKey" finds InvalidKey and keeps the name invalidKey.
        events.back().name = name;
    }
    // The standard numbers run downwards, from -600 for Click to -607 for MouseUp, so the loop
    // counts down and adds eight events.
    for (DISPID id = DISPID_CLICK; id >= DISPID_MOUSEUP; --id) events.push_back(stockEvent(id));
    return events;
}

std::vector<CLSID> CMXEditShell::Pages(std::vector<CLSID> own) {
    for (const CLSID& page : {CLSID_GeneralPage, CLSID_ColorPropPage, CLSID_FontPropPage, CLSID_PicturePropPage})
        own.push_back(page);
    return own;
}

// The engine base is constructed before the members, so HasValue can already ask it for the type
// when m_dataProperty is set: Value for an edit that has one, Text for the text edit. The saved
// size comes last, from the settings of that same type.
CMXEditShell::CMXEditShell(const ControlClass& controlClass, EngineType type)
    : ADBHelper(controlClass),
      CMXEditEngine(*this, type),
      m_dataProperty(static_cast<int16_t>(HasValue() ? DataProperty::Value : DataProperty::Text)) {
    ApplySavedSize(*this, Settings(), IDS_KEY_WIDTH, IDS_KEY_HEIGHT);
}

const CMXSettingsStore& CMXEditShell::Settings() const {
    return ThisModule().GetSettings(static_cast<size_t>(GetEngineType()));
}

void CMXEditShell::Require(bool acceptable, int stringId) const {
    if (!acceptable) ThrowError(CTL_E_INVALIDPROPERTYVALUE, stringId);
}

// Both bounds are allowed values. Because a refused value throws before anything is returned, a
// setter that assigns the result to its member keeps the old value on an error, and neither
// repaints nor reports.
int16_t CMXEditShell::RequireRange(int16_t value, int lowest, int highest, int stringId) const {
    Require(value >= lowest && value <= highest, stringId);
    return value;
}

void CMXEditShell::Accepted(std::string_view property) {
    BoundPropertyChanged(property);
    SetModifiedFlag();
}

// DataChanged is already true while the report runs. The modified flag is left to the caller:
// SetText, SetRawData and ShowWrittenValue set it afterwards, UpdateText does not.
void CMXEditShell::NotifyDataChange(std::string_view property) {
    m_bDataChanged = true;
    BoundPropertyChanged(property);
}

// A text that equals the stored one leaves DataChanged alone, so building the same display text
// again is not a change. The new text is in place before the report, for whoever reads Text in
// answer to it.
void CMXEditShell::UpdateText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    NotifyDataChange(Name(Shared::kText));
}

// Merges the raw data into the template with the fill character, then cuts from the end while the
// last position is empty. If the merge gives (555) ___-____ with _ as the fill character, the
// underscores, the hyphen, the space and the closing bracket go, and (555 is left. An entry
// without any input becomes an empty string.
std::string CMXEditShell::GetEntryText() {
    const EditTemplate shape = BuildTemplate(0);
    std::string entry = shape.Merge(RawData(), GetShownFillChar());
    const auto isEmptyEnd = [&](size_t position) {
        const char c = entry[position];
        return c == ' ' || (c == GetShownFillChar() && shape.IsInput(static_cast<int>(position))) ||
               !shape.IsInput(static_cast<int>(position));
    };
    while (!entry.empty() && isEmptyEnd(entry.size() - 1)) entry.pop_back();
    return entry;
}

void CMXEditShell::RebuildTexts() {
    FormatRawText();
    BuildDisplayText();
    InvalidateControl();
}

/// A field that holds the present value rebuilds nothing. Texts that were stored under another format would then
/// be corrected by the next painting, which counts as a change and would be saved over a null field.
void CMXEditShell::RefreshFromSource() {
    ADBHelper::RefreshFromSource();
    StartAfresh();
}

// The flag is cleared last because a change reported during the rebuild sets it. This also drops a
// change made before the call, which suits RefreshFromSource, where the field's value has just
// been taken over.
void CMXEditShell::StartAfresh() {
    RebuildTexts();
    m_bDataChanged = false;
}

void CMXEditShell::SettleLoadedText() {
    if (HasValue()) {
        BuildLoadedDisplayText();
    } else {
        // TakeLoadedText reads this and resets it in one step, so only the first build after the
        // load sees true.
        m_keepsLoadedText = true;
    }
    m_bDataChanged = false;
}

void CMXEditShell::Reformat(std::string_view property) {
    RebuildTexts();
    Accepted(property);
}

// The selection is cleared before the rebuild, while its positions still belong to the old text,
// and the caret is restarted once the new text is there. The parent's EN_UPDATE, the Change event
// and the report of Value follow in that order, so the texts are complete before the first of
// them.
void CMXEditShell::ShowWrittenValue() {
    ClearSelection();
    RebuildTexts();
    RestartCaret();
    NotifyParent(EN_UPDATE);
    FireEvent("Change");
    NotifyDataChange(kValueProperty);
    SetModifiedFlag();
}

/// DataProperty is loaded and read from the saved defaults unchecked, and the text edit has no Value to report.
void CMXEditShell::NotifyBoundChange() {
    // The order follows the values of DataProperty: 0 is Text, 1 RawData and 2 Value.
    const std::array kProperties{Name(Shared::kText), Name(Shared::kRawData), kValueProperty};
    if (m_dataProperty < 0 || m_dataProperty >= std::ssize(kProperties)) return;
    // A text edit that was loaded with 2 passes the range test, but its table has no Value, so
    // Find gives null and nothing is reported.
    if (const Member* bound = GetClass().type.dispatch.Find(kProperties[m_dataProperty]))
        BoundPropertyChanged(bound->id);
}

// A limit from the bound field is answered at once, without asking the engine. Only when the field
// allows any change does the engine's own rule, such as the one for an overfull entry, decide.
CMXEditEngine::EntryChanges CMXEditShell::AllowedChanges() {
    switch (BoundFieldChanges()) {
        case FieldChanges::None: return EntryChanges::None;
        case FieldChanges::WholeOnly: return EntryChanges::WholeOnly;
        case FieldChanges::Any: break;
    }
    return CMXEditEngine::AllowedChanges();
}

void CMXEditShell::SetText(const std::string& text) {
    if (!PutText(text)) return;
    NotifyDataChange(Name(Shared::kText));
    SetModifiedFlag();
}

void CMXEditShell::SetRawData(const std::string& raw) {
    const RawDataResult result = PutRawData(raw);
    Require(result != RawDataResult::Refused, IDS_BAD_RAWDATA);
    if (result == RawDataResult::Unchanged) return;
    NotifyRawDataChange();
    SetModifiedFlag();
}

void CMXEditShell::SetBorderStyle(int16_t style) {
    m_borderStyle = RequireRange(style, 0, 1, IDS_BAD_BORDERSTYLE);
    // The plain name would mean the engine's InvalidateControl, because of the using-declaration
    // in the class. The border setters call the control's own.
    Control::InvalidateControl();
    Accepted(Shared::kBorderStyle);
}

void CMXEditShell::SetBorderEffect(int16_t effect) {
    m_borderEffect = RequireRange(effect, 0, kDrop, IDS_BAD_BORDEREFFECT);
    Control::InvalidateControl();
    Accepted(Shared::kBorderEffect);
}

// The text edit takes only 0 and 1 and has a message of its own: 2 is accepted by an edit with a
// value and throws for the text edit. HdnDataPropCount gives the pages the matching number of
// choices, 3 or 2, so the two must change together.
void CMXEditShell::SetDataProperty(int16_t choice) {
    m_dataProperty = HasValue() ? RequireRange(choice, 0, 2, IDS_BAD_DATAPROPERTY)
                                : RequireRange(choice, 0, 1, IDS_BAD_TEXT_DATAPROPERTY);
    Accepted(Shared::kDataProperty);
}

void CMXEditShell::SetInsert(BOOL insert) {
    UpdateCaret(RequireBool(insert, IDS_BAD_INSERT));
    Accepted(Shared::kInsert);
}

void CMXEditShell::SetJustification(int16_t justification) {
    m_justification = RequireRange(justification, kLeft, kRight, IDS_BAD_JUSTIFICATION);
    InvalidateControl();
    Accepted(Shared::kJustification);
}

void CMXEditShell::SetDataChanged(BOOL changed) {
    const bool value = RequireBool(changed, IDS_BAD_DATACHANGED);
    // The exchange stores the new value and gives back the old one, so writing the value that is
    // already there reports nothing and does not mark the control modified.
    if (std::exchange(m_bDataChanged, value) != value) Accepted(Shared::kDataChanged);
}

void CMXEditShell::SetMousePointer(int16_t pointer) {
    m_mouse.SetPointer(*this, pointer);
    Accepted(Shared::kMousePointer);
}

void CMXEditShell::SetMouseIcon(const Ref<IPicture>& icon) {
    m_mouse.SetIcon(*this, icon);
    Accepted(Shared::kMouseIcon);
}

void CMXEditShell::SetToolTip(const std::string& text) {
    m_toolTip = text;
    m_tip.Hide();
    Accepted(Shared::kToolTip);
}

void CMXEditShell::StoreFillChar(std::string_view text) {
    // The test for an empty text has to come first, since front needs at least one character. A
    // leading null counts as no character, and of a longer text only the first is kept: *# gives
    // *. Reporting and repainting are left to the caller.
    m_fillChar = text.empty() || text.front() == '\0' ? kEditBuiltIns.fillChar : text.front();
}

std::optional<PageOfProperty> CMXEditShell::OnMapPropertyToPage(DISPID id) {
    // RowOf knows only the family's number for MouseIcon, while the id that comes in is the
    // control's. The name leads from one to the other, so the control's table must contain
    // MouseIcon.
    if (id == GetClass().type.dispatch.Find(RowOf(Shared::kMouseIcon).name())->id)
        return PageOfProperty{CLSID_PicturePropPage, true};
    return Control::OnMapPropertyToPage(id);
}

std::optional<std::string> CMXEditShell::OnGetDisplayString(DISPID id) {
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}
