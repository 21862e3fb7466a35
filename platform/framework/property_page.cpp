#include "platform/framework/property_page.h"

#include "platform/kernel/ansi.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/host.h"
#include "platform/user/message_box.h"

namespace {

bool IsChange(HWND item, uint16_t notification) {
    const std::string_view kind = GetClassName(item);
    if (kind == "ComboBox") return notification == CBN_SELCHANGE || notification == CBN_EDITCHANGE;
    if (kind == "Edit") return notification == EN_CHANGE;
    return kind == "Button" && notification == BN_CLICKED;
}

}  // namespace

PropertyPage::PropertyPage(const PageDescription& description) : m_description(description) {
    for (const PageRow& row : description.rows) m_fields.push_back({row, row.Coerce({})});
}

PropertyPage::PropertyPage(ControlModule& module, const PageDescription& description) : PropertyPage(description) {
    m_module.emplace(module);
}

PROPPAGEINFO PropertyPage::GetPageInfo() {
    const PageHelp& help = m_description.help;
    return {std::string{m_description.caption}, DialogUnitsToPixels(m_description.dialog.size),
            std::string{help.description}, std::string{help.file}, help.context};
}

HWND PropertyPage::Activate(HWND parent, POINT position) {
    WhileLoading([&] { CreateChild(m_description.dialog, parent, position); });
    return hwnd();
}

void PropertyPage::Help() {
    if (m_module && !m_description.help.file.empty())
        WinHelp((*m_module)->GetHelpFilePath(), m_description.help.context);
}

int PropertyPage::ItemOfProperty(std::string_view property) {
    const auto found = std::ranges::find_if(rows(), [&](const PageRow& row) {
        return !row.property.empty() && EqualsIgnoreCase(row.property, property);
    });
    return found == rows().end() ? 0 : found->item;
}

LRESULT PropertyPage::HandleMessage(const MSG& msg) {
    if (msg.message == WM_SHOWWINDOW && msg.wParam != 0) Load();
    return Dialog::HandleMessage(msg);
}

void PropertyPage::OnCommand(int id, uint16_t notification) {
    if (m_loading) return;
    const Ref<IUnknown> keep = identity();
    if (IsPushButton(Item(id))) {
        OnButton(id);
    } else if (IsChange(Item(id), notification)) {
        MarkChanged(id);
        OnItemChanged(id);
    }
}

void PropertyPage::MarkChanged(int id) {
    for (Field& field : m_fields) field.changed |= field.row.item == id;
    SetModifiedFlag(true);
}

void PropertyPage::SetModifiedFlag(bool modified) {
    if (std::exchange(m_modified, modified) != modified && m_site) m_site->OnStatusChange();
}

void PropertyPage::WhileLoading(const std::function<void()>& fill) {
    const ScopedValue loading{m_loading, true};
    fill();
}

Variant PropertyPage::ReadProperty(std::string_view property) const {
    Variant value;
    if (!m_objects.empty()) CatchErrors([&] { value = GetProperty(*m_objects.front(), property); });
    return value;
}

void PropertyPage::WriteProperty(std::string_view property, const Variant& value) const {
    for (const Ref<IDispatch>& object : std::vector{m_objects}) PutProperty(*object, property, value);
}

size_t PropertyPage::IndexOfRow(std::string_view property) const {
    return std::ranges::find(rows(), property, &PageRow::property) - rows().begin();
}

const Variant& PropertyPage::GetValue(std::string_view property) const {
    return m_fields.at(IndexOfRow(property)).value;
}

void PropertyPage::SetValue(std::string_view property, const Variant& value) {
    const PageRow& row = m_fields.at(IndexOfRow(property)).row;
    Show(row, row.Coerce(value));
    MarkChanged(row.item);
}

void PropertyPage::Reload(std::string_view property) {
    WhileLoading([&] { Load(m_fields.at(IndexOfRow(property))); });
}

void PropertyPage::Load() {
    WhileLoading([&] {
        for (Field& field : m_fields) Load(field);
        OnLoaded();
    });
    SetModifiedFlag(false);
}

void PropertyPage::Load(Field& field) {
    field.value = field.row.Coerce(field.row.property.empty() ? Variant{} : ReadProperty(field.row.property));
    field.changed = false;
    Show(field.row, field.value);
}

void PropertyPage::Show(const PageRow& row, const Variant& value) const {
    switch (row.kind) {
        case PageRow::Kind::Index: Select(row.item, IndexOfValue(row.item, value.As<int16_t>())); break;
        case PageRow::Kind::Check: SetChecked(row.item, value.As<bool>()); break;
        default: SetItemText(row.item, row.Format(value));
    }
}

Variant PropertyPage::ReadItem(const Field& field) const {
    const int item = field.row.item;
    switch (field.row.kind) {
        case PageRow::Kind::Index: return Selection(item) < 0 ? field.value : ValueOfIndex(item, Selection(item));
        case PageRow::Kind::Check: return IsChecked(item);
        default: return field.row.Parse(ItemText(item));
    }
}

/// An untouched row keeps the value that was loaded, which its item may show rounded or not at all.
void PropertyPage::Check(Field& field) const {
    Variant value = field.changed || field.row.property.empty() ? ReadItem(field) : field.value;
    field.row.Check(value);
    field.value = std::move(value);
}

void PropertyPage::Write(Field& field) const {
    if (field.changed && !field.row.property.empty()) WriteProperty(field.row.property, field.value);
    field.changed = false;
}

bool PropertyPage::Apply() {
    const Ref<IUnknown> keep = identity();
    const auto everyRow = [&](auto step) {
        return std::ranges::all_of(
            m_fields, [&](Field& field) { return Attempt(field.row.item, [&] { (this->*step)(field); }); });
    };
    if (!everyRow(&PropertyPage::Check) || !everyRow(&PropertyPage::Write)) return false;
    if (!Attempt(0, [&] { OnSaved(); })) return false;
    // A control may change one property because of another, as the text edit's MaxLength follows its Mask, so the
    // page shows again what the controls now hold, and anything that reads the page afterwards sees that too.
    if (hwnd()) {
        Load();
    } else {
        SetModifiedFlag(false);
    }
    return true;
}

bool PropertyPage::Attempt(int id, const std::function<void()>& work) {
    EXCEPINFO error;
    if (SUCCEEDED(CatchErrors(work, &error))) return true;
    MessageBox(error.description, m_description.caption);
    if (IsWindowVisible(Item(id))) GotoDlgCtrl(Item(id));
    return false;
}
