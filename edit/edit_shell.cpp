// The members that the edits share.

#include "edit/edit_shell.h"

#include "edit/page_ids.h"
#include "resources/edit/about_boxes.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"
#include "shared/saved_defaults.h"

namespace {

/// Each control gives the shared members its own numbers.
constexpr DISPID kUnnumbered = 0;

Member FontMember(std::string_view name, FontAttribute attribute) {
    return fontMember(kUnnumbered, name, attribute, {ReportChange});
}

std::vector<Member> Pick(const std::vector<Member>& available,
                         std::initializer_list<CMXEditShell::Numbered> wanted) {
    std::vector<Member> picked;
    for (const auto& [id, name, flags] : wanted) {
        const auto found = std::ranges::find_if(
            available, [&name = name](const Member& member) { return EqualsIgnoreCase(member.name, name); });
        if (found == available.end()) throw OleError{DISP_E_MEMBERNOTFOUND, name};
        picked.push_back(found->renumbered(id).with(flags));
        picked.back().name = name;
    }
    return picked;
}

}  // namespace

Member CMXEditShell::Flag(std::string_view name, bool CMXEditEngine::*field, int stringId,
                          std::string_view reported) {
    const auto put = [=](CMXEditShell& edit, BOOL value) {
        edit.*field = edit.RequireBool(value, stringId);
        edit.Accepted(reported.empty() ? name : reported);
    };
    return property(kUnnumbered, name, field, put);
}

std::vector<Member> CMXEditShell::SharedMembers() {
    using Edit = CMXEditShell;
    const auto setSelStart = [](Edit& edit, int32_t start) {
        edit.SetSelStart(start);
        edit.Accepted("SelStart");
    };
    const auto setSelLength = [](Edit& edit, int32_t length) {
        edit.SetSelLength(length);
        edit.Accepted("SelLength");
    };
    const auto setSelText = [](Edit& edit, const std::string& text) {
        edit.SetSelText(text);
        edit.Accepted("SelText");
    };
    const auto bind = [](Edit& edit) { edit.BindDataSource(edit.GetClass().type.dispatch.Find("DataSource")->id); };
    const auto getMouseIcon = [](Edit& edit) { return ReadPicture(edit, edit.m_mouse.icon); };
    const auto getMousePointer = [](Edit& edit) { return edit.m_mouse.pointer; };

    return {
        Flag("AutoScroll", &Edit::m_autoScroll, IDS_BAD_AUTOSCROLL),
        Flag("ReadOnly", &Edit::m_readOnly, IDS_BAD_READONLY, "DisplayOnly"),
        Flag("DisplayOnly", &Edit::m_readOnly, IDS_BAD_READONLY).runTimeRead(),
        Flag("EOLTab", &Edit::m_eolTab, IDS_BAD_EOLTAB),
        Flag("ErrorBeep", &Edit::m_errorBeep, IDS_BAD_ERRORBEEP),
        Flag("FocusSelect", &Edit::m_focusSelect, IDS_BAD_FOCUSSELECT),
        Flag("HideSelection", &Edit::m_hideSelection, IDS_BAD_HIDESELECTION),
        Flag("Modified", &Edit::m_entryModified, IDS_BAD_MODIFIED).runTimeRead(),
        property(kUnnumbered, "Insert", &Edit::m_insert, &Edit::SetInsert),
        property(kUnnumbered, "BorderEffect", &Edit::m_borderEffect, &Edit::SetBorderEffect).ofEnum("enumBE"),
        property(kUnnumbered, "Justification", &Edit::m_justification, &Edit::SetJustification).ofEnum("enumJU"),
        property(kUnnumbered, "MousePointer", getMousePointer, &Edit::SetMousePointer).ofEnum("enumMP"),
        property(kUnnumbered, "MouseIcon", getMouseIcon, &Edit::SetMouseIcon),
        property(kUnnumbered, "ToolTip", &Edit::m_toolTip, &Edit::SetToolTip),

        property(kUnnumbered, "RawData", &Edit::GetRawData, &Edit::SetRawData).bindable(Member::kDisplayBind),
        property(kUnnumbered, "SelStart", &Edit::GetSelectionStart, setSelStart).runTimeRead(),
        property(kUnnumbered, "SelLength", &Edit::GetSelectionLength, setSelLength).runTimeRead(),
        property(kUnnumbered, "SelText", &Edit::GetSelText, setSelText).runTimeRead(),

        memberProperty(kUnnumbered, "DataSource", &Edit::m_dataSource,
                       [bind](ADBHelper& edit) { bind(static_cast<Edit&>(edit)); })
            .ofType("ICursor")
            .bindable(),
        memberProperty(kUnnumbered, "DataField", &Edit::m_dataField,
                       [](ADBHelper& edit) { static_cast<Edit&>(edit).Accepted("DataField"); }),
        property(kUnnumbered, "DataProperty", &Edit::m_dataProperty, &Edit::SetDataProperty).ofEnum("enumDPV"),
        property(kUnnumbered, "DataChanged", &Edit::m_bDataChanged, &Edit::SetDataChanged).hidden(),

        // For the pages.
        property(kUnnumbered, "HdnHeight", [](Edit& edit) { return edit.GetControlSize().cy; }).hidden(),
        property(kUnnumbered, "HdnWidth", [](Edit& edit) { return edit.GetControlSize().cx; }).hidden(),
        property(kUnnumbered, "HdnDataPropCount", [](Edit& edit) -> int16_t { return edit.HasValue() ? 3 : 2; })
            .hidden(),

        FontMember("FontName", FontAttribute::Name),
        FontMember("FontSize", FontAttribute::Size),
        FontMember("FontBold", FontAttribute::Bold),
        FontMember("FontItalic", FontAttribute::Italic),
        FontMember("FontUnderline", FontAttribute::Underline),
        FontMember("FontStrikeThru", FontAttribute::Strikethrough),
    };
}

std::vector<Member> CMXEditShell::Members(std::initializer_list<Numbered> shared, std::vector<Member> own,
                                          unsigned textFlags) {
    static const std::vector<Member> available = SharedMembers();
    std::ranges::move(Pick(available, shared), std::back_inserter(own));
    std::ranges::sort(own, {}, [](const Member& member) { return static_cast<uint32_t>(member.id); });

    own.push_back(
        property(DISPID_TEXT, "Text", &CMXEditShell::GetText, &CMXEditShell::SetText).with(textFlags).asDefault());
    own.push_back(
        property(DISPID_BORDERSTYLE, "BorderStyle", &CMXEditShell::m_borderStyle, &CMXEditShell::SetBorderStyle)
            .ofEnum("enumBS"));
    for (const DISPID id : {DISPID_BACKCOLOR, DISPID_FORECOLOR, DISPID_ENABLED, DISPID_FONT, DISPID_HWND})
        own.push_back(stockMember(id));
    own.push_back(method(DISPID_ABOUTBOX, "AboutBox", [](CMXEditShell& edit) {
        ShowAboutBox(EditAboutBox(static_cast<size_t>(edit.GetEngineType())));
    }));
    return own;
}

std::vector<Member> CMXEditShell::Events(std::initializer_list<Numbered> own) {
    const std::vector available{
        event(kUnnumbered, "Change"),
        event(kUnnumbered, "EndOfLine"),
        event(kUnnumbered, "InvalidKey", {byReference<int16_t>("nChar")}),
        event(kUnnumbered, "Invalid", {byValue<HWND>("hWnd")}),
        event(kUnnumbered, "OutOfRange", {byValue<HWND>("hWnd")}),
    };
    std::vector<Member> events = Pick(available, own);
    for (DISPID id = DISPID_CLICK; id >= DISPID_MOUSEUP; --id) events.push_back(stockEvent(id));
    return events;
}

std::vector<CLSID> CMXEditShell::Pages(std::vector<CLSID> own) {
    for (const CLSID& page : {CLSID_GeneralPage, CLSID_ColorPropPage, CLSID_FontPropPage, CLSID_PicturePropPage})
        own.push_back(page);
    return own;
}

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

int16_t CMXEditShell::RequireRange(int16_t value, int lowest, int highest, int stringId) const {
    Require(value >= lowest && value <= highest, stringId);
    return value;
}

void CMXEditShell::Accepted(std::string_view property) {
    BoundPropertyChanged(property);
    SetModifiedFlag();
}

void CMXEditShell::NotifyDataChange(std::string_view property) {
    m_bDataChanged = true;
    BoundPropertyChanged(property);
}

void CMXEditShell::UpdateRawData(std::string raw) {
    if (raw == RawData()) return;
    ReplaceRawData(std::move(raw));
    NotifyRawDataChange();
}

void CMXEditShell::UpdateText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    NotifyDataChange("Text");
}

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

void CMXEditShell::StartAfresh() {
    RebuildTexts();
    m_bDataChanged = false;
}

void CMXEditShell::SettleLoadedText() {
    if (HasValue()) {
        BuildDisplayText();
    } else {
        m_keepsLoadedText = true;
    }
    m_bDataChanged = false;
}

void CMXEditShell::Reformat(std::string_view property) {
    RebuildTexts();
    Accepted(property);
}

void CMXEditShell::ShowWrittenValue() {
    ClearSelection();
    RebuildTexts();
    RestartCaret();
    NotifyParent(EN_UPDATE);
    FireEvent("Change");
    NotifyDataChange("Value");
    SetModifiedFlag();
}

void CMXEditShell::NotifyBoundChange() {
    constexpr std::array kProperties{"Text", "RawData", "Value"};
    if (m_dataProperty >= 0 && m_dataProperty < std::ssize(kProperties))
        BoundPropertyChanged(kProperties[m_dataProperty]);
}

void CMXEditShell::SetText(const std::string& text) {
    if (!PutText(text)) return;
    NotifyDataChange("Text");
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
    Control::InvalidateControl();
    Accepted("BorderStyle");
}

void CMXEditShell::SetBorderEffect(int16_t effect) {
    m_borderEffect = RequireRange(effect, 0, kDrop, IDS_BAD_BORDEREFFECT);
    Control::InvalidateControl();
    Accepted("BorderEffect");
}

void CMXEditShell::SetDataProperty(int16_t choice) {
    m_dataProperty = HasValue() ? RequireRange(choice, 0, 2, IDS_BAD_DATAPROPERTY)
                                : RequireRange(choice, 0, 1, IDS_BAD_TEXT_DATAPROPERTY);
    Accepted("DataProperty");
}

void CMXEditShell::SetInsert(BOOL insert) {
    UpdateCaret(RequireBool(insert, IDS_BAD_INSERT));
    Accepted("Insert");
}

void CMXEditShell::SetJustification(int16_t justification) {
    m_justification = RequireRange(justification, kLeft, kRight, IDS_BAD_JUSTIFICATION);
    InvalidateControl();
    Accepted("Justification");
}

void CMXEditShell::SetDataChanged(BOOL changed) {
    const bool value = RequireBool(changed, IDS_BAD_DATACHANGED);
    if (std::exchange(m_bDataChanged, value) != value) Accepted("DataChanged");
}

void CMXEditShell::SetMousePointer(int16_t pointer) {
    m_mouse.SetPointer(*this, pointer);
    Accepted("MousePointer");
}

void CMXEditShell::SetMouseIcon(const Ref<IPicture>& icon) {
    m_mouse.SetIcon(*this, icon);
    Accepted("MouseIcon");
}

void CMXEditShell::SetToolTip(const std::string& text) {
    m_toolTip = text;
    m_tip.Hide();
    Accepted("ToolTip");
}

void CMXEditShell::StoreFillChar(std::string_view text) {
    m_fillChar = text.empty() || text.front() == '\0' ? kEditBuiltIns.fillChar : text.front();
}

std::optional<PageOfProperty> CMXEditShell::OnMapPropertyToPage(DISPID id) {
    if (id == GetClass().type.dispatch.Find("MouseIcon")->id) return PageOfProperty{CLSID_PicturePropPage, true};
    return Control::OnMapPropertyToPage(id);
}

std::optional<std::string> CMXEditShell::OnGetDisplayString(DISPID id) {
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}
