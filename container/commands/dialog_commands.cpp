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

/// On the page that is shown, or else in the dialog itself.
HWND FindItem(int id) {
    for (const HWND child : GetChildWindows(TopDialog())) {
        const bool isShownPage = (GetWindowExStyle(child) & WS_EX_CONTROLPARENT) && IsWindowVisible(child);
        if (isShownPage && GetDlgItem(child, id)) return GetDlgItem(child, id);
    }
    const HWND item = GetDlgItem(TopDialog(), id);
    if (!item) throw OleError{E_INVALIDARG, "There is no item " + std::to_string(id)};
    return item;
}

/// The item, with the focus on it.
HWND Reach(int id) {
    const HWND item = FindItem(id);
    if (!IsWindowEnabled(item) || (DialogCodeOf(item) & DLGC_STATIC))
        throw OleError{E_FAIL, "Item " + std::to_string(id) + " takes no input"};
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
    const int id = arguments.Integer("an item");
    if (arguments.empty())
        return [id](Container& container) { container.Print(container.Format(ValueOf(FindItem(id)))); };
    return [id, value = arguments.Value()](Container& container) { Change(Reach(id), container.Evaluate(value)); };
}

Action Press(Arguments& arguments) {
    return [id = arguments.Integer("an item")](Container&) {
        if (!(DialogCodeOf(FindItem(id)) & DLGC_BUTTON))
            throw OleError{E_INVALIDARG, "Item " + std::to_string(id) + " is not a button"};
        SendMessage(Reach(id), BM_CLICK);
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
