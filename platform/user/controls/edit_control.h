#pragma once

#include "platform/user/controls/edit.h"
#include "platform/user/controls/edit_buffer.h"
#include "platform/user/controls/edit_layout.h"
#include "platform/user/controls/scrolling_control.h"

/// The procedure of the class "Edit".
class EditControl : public ScrollingControl {
private:
    LRESULT OnMessage(const MSG& msg) override;
    void Paint(HDC dc) override;
    void OnFontChanged() override;
    void ScrollTo(Scroller::Direction direction, int position) override;

    void Create(const MSG& msg);
    void SetText(std::string_view text);
    void SetSelection(int16_t start, int16_t end);
    void SetFocused(bool focused);
    LRESULT DialogCode(const MSG& question) const;
    void NotifyChanged() const;

    bool multiline() const { return HasStyle(ES_MULTILINE); }
    /// Where the text goes, in the client area.
    RECT TextArea() const;
    int VisibleLines() const;
    POINT OriginOfLine(int line) const;
    void LayOut();
    void ScrollToCaret();
    /// Brings the scrolling, the caret and the picture up to date.
    void Refresh();
    void PaintSelection(HDC dc, int line) const;

    // In edit_input.cpp.
    bool OnInput(const MSG& msg);
    bool HandToList(const MSG& msg) const;
    void OnKeyDown(int key);
    std::optional<int> CaretTargetOf(int key) const;
    void OnChar(char typed);
    void OnMouse(const MSG& msg);
    int PositionAt(POINT point) const;
    void MoveCaret(int position, bool extend);
    /// What a person types or pastes takes the selection's place.
    void Enter(std::string_view text);
    /// Deletes the selection, or without one the text between the caret and `otherEnd`.
    void DeleteTo(int otherEnd);
    void Copy() const;
    void Cut();
    /// As much of a text as the control has lines for.
    std::string LinesOf(std::string_view text) const;
    void Paste();
    void Undo();
    void OnEdited();

    EditBuffer m_buffer;
    EditLayout m_layout;
    /// Only in a combo box.
    HWND m_list;
    int m_margin = 0;
    int m_topLine = 0;
    int m_leftOffset = 0;
    bool m_focused = false;
};
