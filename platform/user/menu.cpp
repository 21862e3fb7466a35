#include "platform/user/menu.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/host.h"
#include "platform/user/input.h"
#include "platform/user/mnemonic.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"
#include "platform/user/windows.h"

namespace {

constexpr int kFrame = 3;
constexpr int kTextMargin = 20;
constexpr int kItemHeight = 17;
constexpr int kSeparatorHeight = 9;
constexpr int kNoItem = -1;

class PopupMenu : public WindowProcedure {
public:
    PopupMenu(std::span<const MenuItem> items, HWND owner) : m_items(items), m_owner(owner) {
        for (const MenuItem& item : items)
            m_width = std::max(m_width, GetTextExtent(m_font, item.text).cx + 2 * kTextMargin);
    }

    void Track(POINT at) {
        const SIZE size{m_width + 2 * kFrame, ItemRect(Count() - 1).bottom + kFrame};
        if (at.x + size.cx > kScreenSize.cx) at.x = std::max(0, std::min(at.x, kScreenSize.cx) - size.cx);
        if (at.y + size.cy > kScreenSize.cy) at.y = std::max(0, std::min(at.y, kScreenSize.cy) - size.cy);
        m_hwnd =
            CreateWindowEx({.style = WS_POPUP | WS_VISIBLE, .rect = RECT::At(at, size), .parent = m_owner}, this);
        SetCapture(m_hwnd);
        SetCursor(LoadCursor(IDC_ARROW));
        if (Host::Current()) Host::Current()->OnMenuOpened();
        RunMessageLoop([&] { return !IsWindow(m_hwnd); }, [&](const MSG& msg) { return TakeKey(msg); });
        Close();
    }

    LRESULT HandleMessage(const MSG& msg) override {
        switch (msg.message) {
            case WM_PAINT: Paint(PaintDC{msg}); break;
            case WM_MOUSEMOVE: Highlight(ItemAt(UnpackPoint(msg.lParam))); break;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP: Choose(ItemAt(UnpackPoint(msg.lParam))); break;
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
                if (!GetClientRect(m_hwnd).contains(UnpackPoint(msg.lParam))) Close();
                break;
            case WM_CANCELMODE: Close(); break;
            default: return DefWindowProc(msg);
        }
        return 0;
    }

private:
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsSeparator(int index) const { return m_items[index].text.empty(); }

    RECT ItemRect(int index) const {
        RECT rect{kFrame, kFrame, kFrame + m_width, kFrame};
        for (int i = 0; i <= index; ++i)
            rect = RECT::At({kFrame, rect.bottom}, {m_width, IsSeparator(i) ? kSeparatorHeight : kItemHeight});
        return rect;
    }

    int ItemAt(POINT point) const {
        for (int i = 0; i < Count(); ++i) {
            if (!IsSeparator(i) && ItemRect(i).contains(point)) return i;
        }
        return kNoItem;
    }

    /// The focus stays where it is, so the menu takes the keys on their way there.
    bool TakeKey(const MSG& msg) {
        if (msg.message == WM_KEYDOWN) OnKeyDown(msg);
        if (msg.message == WM_CHAR) OnChar(static_cast<char>(msg.wParam));
        if (msg.message == WM_SYSKEYDOWN) Close();
        return IsKeyMessage(msg.message);
    }

    void OnKeyDown(const MSG& msg) {
        switch (msg.wParam) {
            case VK_DOWN: Step(1); break;
            case VK_UP: Step(-1); break;
            case VK_RETURN:
                Choose(m_highlighted);
                Close();
                break;
            case VK_ESCAPE: Close(); break;
            default: TranslateMessage(msg);
        }
    }

    void OnChar(char typed) {
        for (int i = 0; i < Count(); ++i) {
            if (MnemonicOf(m_items[i].text) == AnsiUpper(typed)) return Choose(i);
        }
    }

    void Step(int direction) {
        int index = m_highlighted == kNoItem && direction < 0 ? 0 : m_highlighted;
        do {
            index = (index + direction + Count()) % Count();
        } while (IsSeparator(index));
        Highlight(index);
    }

    void Highlight(int index) {
        if (std::exchange(m_highlighted, index) != index) InvalidateRect(m_hwnd);
    }

    void Choose(int index) {
        if (index == kNoItem) return;
        PostMessage(m_owner, WM_COMMAND, m_items[index].command);
        Close();
    }

    void Close() const { DestroyWindow(m_hwnd); }

    void Paint(HDC dc) const {
        FillRect(dc, DrawEdge(dc, GetClientRect(m_hwnd), EDGE_RAISED), GetSysColor(COLOR_MENU));
        const Selected font{dc, m_font};
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i < Count(); ++i) PaintItem(dc, i);
    }

    void PaintItem(HDC dc, int index) const {
        const RECT rect = ItemRect(index);
        if (IsSeparator(index)) {
            const RECT groove = RECT::At(rect.origin() + POINT{1, kSeparatorHeight / 2 - 1}, {m_width - 2, 2});
            DrawBevel(dc, groove, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            return;
        }
        if (index == m_highlighted) FillRect(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(index == m_highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        DrawText(dc, m_items[index].text, rect.grown(-kTextMargin, 0), DT_SINGLELINE | DT_VCENTER);
    }

    std::span<const MenuItem> m_items;
    HWND m_owner;
    HWND m_hwnd;
    HFONT m_font = GetStockObject(ANSI_VAR_FONT);
    int m_width = 0;
    int m_highlighted = kNoItem;
};

}  // namespace

void TrackPopupMenu(std::span<const MenuItem> items, POINT onScreen, HWND owner) {
    PopupMenu{items, owner}.Track(onScreen);
}
