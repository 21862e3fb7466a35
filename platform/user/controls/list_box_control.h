#pragma once

#include "platform/user/controls/list_box.h"
#include "platform/user/controls/list_items.h"
#include "platform/user/controls/scrolling_control.h"

/// The procedure of the class "ListBox".
class ListBoxControl : public ScrollingControl {
public:
    LRESULT HandleMessage(const MSG& msg) override;

protected:
    LRESULT OnMessage(const MSG& msg) override;

    virtual void TakeFocus();
    virtual bool ShowsFocus() const;
    /// The mouse button came up with an item selected.
    virtual void OnPicked() { NotifyIfWanted(LBN_SELCHANGE); }

    bool hasSelection() const { return m_selected != kNone; }
    bool dragging() const { return m_dragging; }
    /// The selection follows the mouse from now on, if there is an item at that point.
    void BeginDrag(POINT point);
    void ScrollSelectionToTop() { SetTop(m_selected); }

private:
    static constexpr int kNone = -1;

    void Paint(HDC dc) override;
    void OnFontChanged() override;
    void ScrollTo(Scroller::Direction, int position) override { SetTop(position); }

    std::optional<LRESULT> OnItemMessage(const MSG& msg);
    void Create();
    int Insert(int index, std::string_view text);
    int Delete(int index);
    void Reset();
    int Select(int index);

    int SetRowHeight(int height);
    void KeepWholeRows(RECT& window);
    int VisibleRows() const;
    void SetTop(int top);
    /// Brings the top row, the scroll bar and the picture up to date.
    void Refresh();
    /// After an insertion: leaves the scroll range behind while the bar stays as it is.
    void RefreshGrown();
    bool BarStaysAsItIs() const;
    void PaintRow(HDC dc, int index, const RECT& rect);

    bool OnInput(const MSG& msg);
    void OnKeyDown(int key);
    void SelectByKey(int index);
    int ItemAt(POINT point) const;
    void DragTo(POINT point);
    void EndDrag();
    void NotifyIfWanted(uint16_t code) const;

    ListItems m_items;
    int m_selected = kNone;
    int m_top = 0;
    int m_rowHeight = 1;
    /// The window's height before it was cut to whole rows.
    int m_wantedHeight = 0;
    bool m_redraw = true;
    /// Items came in since the scroll range was last worked out, and nothing has looked at it.
    bool m_rangeBehind = false;
    bool m_dragging = false;
};
