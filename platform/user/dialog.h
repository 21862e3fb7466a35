#pragma once

#include "platform/gdi/objects.h"
#include "platform/user/dialog_frame.h"
#include "platform/user/dialog_template.h"

/// Null when the dialog has no such item.
HWND GetDlgItem(HWND dialog, int id);

/// The modal dialog that is taking input; null when there is none.
HWND GetTopDialog();

/// A window made from a template. By itself it is a dialog that OK and Cancel close.
class Dialog : public WindowProcedure {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    ~Dialog() override;

    /// Tells the host, and shows the dialog over the active window until it is closed.
    void DoModal(std::string_view caption, const DialogTemplate& layout);

    HWND hwnd() const { return m_hwnd; }
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }

    std::string ItemText(int id) const;
    /// An edit sends its change notification, as for any new text.
    void SetItemText(int id, std::string_view text) const;
    /// The signed 16-bit number in an item; 0 for anything else.
    int16_t ItemInt(int id) const;
    void SetItemInt(int id, int32_t number) const;

    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked) const;

    /// Of a combo box; -1 is none, and selecting an index that is not there gives that.
    int Selection(int id) const;
    void Select(int id, int index) const;
    void SetChoices(int id, std::span<const std::string> choices) const;

    LRESULT HandleMessage(const MSG& msg) override;

protected:
    /// Makes the dialog a part of another, as yet hidden.
    void CreateChild(const DialogTemplate& layout, HWND parent, POINT at);
    /// Makes it a framed window in the middle of the screen, owned by the active one and as yet hidden.
    void CreatePopup(std::string_view caption, const DialogTemplate& layout);
    /// Shows the framed window and gives it all input until it is closed.
    void RunModal();
    void Close();

    void AddItem(const DialogItem& item) const;

    /// The items exist, and nothing is shown yet.
    virtual void OnInitDialog() {}
    /// An item's notification, or with BN_CLICKED a key that stands for a button.
    virtual void OnCommand(int id, uint16_t notification);
    /// Draws between the items.
    virtual void OnPaint(HDC /*dc*/) {}
    /// Sees the messages of the modal loop first; answering true takes one.
    virtual bool PreTranslateMessage(const MSG& msg) { return IsDialogMessage(m_hwnd, msg); }

private:
    void Create(const CREATESTRUCT& description, const DialogTemplate& layout);

    HWND m_hwnd;
    std::optional<DialogFrame> m_frame;
};
