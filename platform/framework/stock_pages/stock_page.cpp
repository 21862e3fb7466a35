#include "platform/framework/stock_pages/stock_page.h"

#include "platform/user/appearance.h"
#include "platform/user/painting.h"

namespace {

constexpr RECT kSample = DialogRect{166, 6, 78, 70}.inPixels();

}  // namespace

bool StockPage::IsEditable(const Member& member) const {
    if (member.type.name != m_typeName || !member.put || member.has(Member::kHidden) || !member.parameters.empty())
        return false;
    return std::ranges::all_of(objects(), [&](const Ref<IDispatch>& object) {
        return object->GetTypeInfo().Find(member.name) != nullptr;
    });
}

void StockPage::OnLoaded() {
    m_properties.clear();
    std::vector<std::string> names;
    for (const Member& member :
         objects().empty() ? std::span<const Member>{} : objects()[0]->GetTypeInfo().members()) {
        if (IsEditable(member)) names.emplace_back(member.name);
    }
    std::ranges::sort(names);
    for (const std::string& name : names) m_properties.push_back({name, ReadProperty(name)});
    SetChoices(kPropertyList, names);
    for (const HWND item : GetChildWindows(hwnd())) EnableWindow(item, !names.empty());
    if (!names.empty()) Choose(std::min(m_chosen, names.size() - 1));
}

void StockPage::Choose(size_t index) {
    m_chosen = index;
    m_edited = false;
    Select(kPropertyList, static_cast<int>(index));
    WhileLoading([&] { ShowValue(CurrentValue()); });
    InvalidateRect(hwnd(), kSample);
}

void StockPage::OnItemChanged(int id) {
    if (m_properties.empty()) return;
    if (id != kPropertyList) return OnEdited(id);
    const auto wanted = static_cast<size_t>(std::max(0, Selection(kPropertyList)));
    if (m_edited && !Attempt(0, [&] { TakeEdit(); })) return Select(kPropertyList, static_cast<int>(m_chosen));
    Choose(wanted);
    SetModifiedFlag(std::ranges::any_of(m_properties, &Property::changed));
}

void StockPage::OnEdited(int /*id*/) {
    NoteEdit();
    CatchErrors([&] { TakeEdit(); });
}

void StockPage::TakeEdit() {
    m_properties[m_chosen].value = ReadValue();
    m_properties[m_chosen].changed = true;
    m_edited = false;
    SetModifiedFlag(true);
    InvalidateRect(hwnd(), kSample);
}

void StockPage::Replace(const Variant& value) {
    m_properties[m_chosen].value = value;
    m_properties[m_chosen].changed = true;
    SetModifiedFlag(true);
    Choose(m_chosen);
}

void StockPage::OnSaved() {
    if (m_edited) TakeEdit();
    for (Property& property : m_properties) {
        if (!property.changed) continue;
        for (const Ref<IDispatch>& object : objects())
            PutProperty(*object, property.name, CopyForControl(property.value));
        property.changed = false;
    }
}

void StockPage::OnPaint(HDC dc) {
    if (m_properties.empty()) return;
    const RECT inside = DrawBevel(dc, kSample, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    const SavedDC saved{dc};
    IntersectClipRect(dc, inside);
    DrawSample(dc, inside, CurrentValue());
}
