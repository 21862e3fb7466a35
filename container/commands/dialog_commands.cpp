// Commands that work the property frame and other dialogs.

#include "container/container.h"
#include "container/property_frame.h"
#include "container/script/literals.h"
#include "platform/kernel/ansi.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/input.h"

namespace {

HWND TopDialog() {
    if (!GetTopDialog()) throw OleError{E_FAIL, "No dialog is open"};
    return GetTopDialog();
}

PropertyFrame& TopFrame() {
    PropertyFrame* frame = PropertyFrame::Current();
    if (!frame) throw OleError{E_FAIL, "The property frame is not open"};
    if (frame->hwnd() != TopDialog()) throw OleError{E_FAIL, "A dialog is open over the property frame"};
    return *frame;
}

/// An item as a script names it: by its number, or by a label.
struct ItemName {
    int id = 0;
    /// Empty when it is named by its number.
    std::string label;

    /// As written: 204, or "DateType" in quotes.
    std::string Written() const { return label.empty() ? std::to_string(id) : Quote(label); }
};

ItemName TakeItemName(Arguments& arguments) {
    const Token token = arguments.Next("an item");
    if (token.text && token.word.empty()) return {.label = *token.text};
    const std::optional<Variant> number = ParseLiteral(token);
    if (!number || number->type() != VT_I4 || number->As<int>() < INT16_MIN || number->As<int>() > INT16_MAX)
        throw SyntaxError{"expected an item, a whole number from -32768 to 32767 or a label in quotes"};
    return {.id = number->As<int>()};
}

/// Null when no page is shown in the top dialog.
HWND ShownPage() {
    for (const HWND child : GetChildWindows(TopDialog())) {
        if ((GetWindowExStyle(child) & WS_EX_CONTROLPARENT) && IsWindowVisible(child)) return child;
    }
    return {};
}

/// On the page that is shown, or else in the dialog itself.
HWND FindItem(int id) {
    if (ShownPage() && GetDlgItem(ShownPage(), id)) return GetDlgItem(ShownPage(), id);
    const HWND item = GetDlgItem(TopDialog(), id);
    if (!item) throw OleError{E_INVALIDARG, "There is no item " + std::to_string(id)};
    return item;
}

/// A text as it reads: with no ampersand of a mnemonic, nor the colon that ends a label.
std::string Plain(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size()) break;
        plain += text[i];
    }
    plain = Trim(plain);
    if (plain.ends_with(':')) plain.pop_back();
    return std::string{Trim(plain)};
}

bool Reads(HWND window, std::string_view label) {
    return EqualsIgnoreCase(Plain(GetWindowText(window)), Plain(label));
}

/// A button or a check box by its own text, anything else by the static text just before it.
HWND FindLabelled(HWND dialog, std::string_view label) {
    const std::vector<HWND> items = GetChildWindows(dialog);
    for (size_t i = 0; i < items.size(); ++i) {
        const LRESULT code = DialogCodeOf(items[i]);
        if ((code & DLGC_STATIC) || (GetWindowExStyle(items[i]) & WS_EX_CONTROLPARENT)) continue;
        const bool isLabelled = (code & DLGC_BUTTON) ? Reads(items[i], label)
                                                     : i > 0 && (DialogCodeOf(items[i - 1]) & DLGC_STATIC) &&
                                                           Reads(items[i - 1], label);
        if (isLabelled) return items[i];
    }
    return {};
}

/// The item of the shown page's row for that property; null when it has none.
HWND FindRow(std::string_view property) {
    PropertyFrame* frame = PropertyFrame::Current();
    if (!frame || frame->hwnd() != TopDialog() || !ShownPage()) return {};
    const int id = frame->ItemOfProperty(property);
    return id == 0 ? HWND{} : GetDlgItem(ShownPage(), id);
}

/// A label is looked for on the page that is shown before the dialog itself.
HWND FindItem(const ItemName& name) {
    if (name.label.empty()) return FindItem(name.id);
    HWND item = FindRow(name.label);
    if (!item && ShownPage()) item = FindLabelled(ShownPage(), name.label);
    if (!item) item = FindLabelled(TopDialog(), name.label);
    if (!item) throw OleError{E_INVALIDARG, "There is no item " + name.Written()};
    return item;
}

/// The item, with the focus on it.
HWND Reach(const ItemName& name) {
    const HWND item = FindItem(name);
    if (!IsWindowEnabled(item) || (DialogCodeOf(item) & DLGC_STATIC))
        throw OleError{E_FAIL, "Item " + name.Written() + " takes no input"};
    GotoDlgCtrl(item);
    return item;
}

bool IsCheckable(HWND item) {
    return (DialogCodeOf(item) & DLGC_BUTTON) && !IsPushButton(item);
}

bool IsDropList(HWND item) {
    return GetClassName(item) == "ComboBox" && (GetWindowStyle(item) & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

Variant ValueOf(HWND item) {
    if (IsCheckable(item)) return SendMessage(item, BM_GETCHECK) != 0;
    if (IsDropList(item)) return static_cast<int32_t>(SendMessage(item, CB_GETCURSEL));
    return GetWindowText(item);
}

void Pick(HWND list, int32_t index) {
    if (index < 0 || index >= SendMessage(list, CB_GETCOUNT))
        throw OleError{E_INVALIDARG, "The list has no entry " + std::to_string(index)};
    SendMessage(list, CB_SETCURSEL, LOWORD(index));
    SendMessage(GetParent(list), WM_COMMAND, GetDlgCtrlID(list), MAKELONG(list.value, CBN_SELCHANGE));
}

void Change(HWND item, const Variant& value) {
    if (IsPushButton(item)) throw OleError{E_INVALIDARG, "A push button has no value"};
    if (IsDropList(item)) return Pick(item, value.As<int32_t>());
    if (!IsCheckable(item)) {
        // The focus is on the edit, or on the edit inside a combo box.
        const auto text = value.As<std::string>();
        const std::string_view replacement = text;
        SendMessage(GetFocus(), EM_SETSEL, 0, kWholeText);
        SendMessage(GetFocus(), EM_REPLACESEL, 0, ToLParam(replacement));
    } else if (value.As<bool>() != ValueOf(item).As<bool>()) {
        SendMessage(item, BM_CLICK);
    }
}

Action Pages(Arguments& arguments) {
    std::vector<std::string> names{arguments.Name("a name")};
    while (!arguments.empty()) names.push_back(arguments.Name("a name"));
    return [names](Container& container) {
        std::vector<Ref<Site>> sites;
        for (const std::string& name : names) sites.push_back(container.form().GetSite(name));
        PropertyFrame frame{sites};
        for (const std::string& caption : frame.Captions()) container.Print(Quote(caption));
        frame.Run();
    };
}

Action Page(Arguments& arguments) {
    return [caption = arguments.Text("a caption")](Container&) {
        const std::vector<std::string> captions = TopFrame().Captions();
        const auto found = std::ranges::find_if(
            captions, [&](const std::string& candidate) { return EqualsIgnoreCase(candidate, caption); });
        if (found == captions.end()) throw OleError{E_INVALIDARG, "There is no page " + caption};
        TopFrame().ShowPage(found - captions.begin());
    };
}

Action Item(Arguments& arguments) {
    const ItemName name = TakeItemName(arguments);
    if (arguments.empty())
        return [name](Container& container) { container.Print(container.Format(ValueOf(FindItem(name)))); };
    return
        [name, value = arguments.Value()](Container& container) { Change(Reach(name), container.Evaluate(value)); };
}

Action Press(Arguments& arguments) {
    return [name = TakeItemName(arguments)](Container&) {
        if (!(DialogCodeOf(FindItem(name)) & DLGC_BUTTON))
            throw OleError{E_INVALIDARG, "Item " + name.Written() + " is not a button"};
        SendMessage(Reach(name), BM_CLICK);
    };
}

Action Apply(Arguments& /*arguments*/) {
    return [](Container&) { SendMessage(TopFrame().hwnd(), WM_COMMAND, PropertyFrame::kApplyButton); };
}

template <int id>
Action Dismiss(Arguments& /*arguments*/) {
    return [](Container&) { SendMessage(TopDialog(), WM_COMMAND, id); };
}

constexpr Command kCommands[]{
    {"pages", Pages},
    {"page", Page},
    {"item", Item},
    {"press", Press},
    {"apply", Apply},
    {"ok", Dismiss<IDOK>},
    {"cancel", Dismiss<IDCANCEL>},
};

}  // namespace

std::span<const Command> DialogCommands() {
    return kCommands;
}
