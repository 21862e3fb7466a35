#pragma once

#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/system_control.h"

/// The procedure of the class "ComboBox". It keeps neither text nor items: its edit field and its list do, and it
/// reaches them only through messages, which a subclass may rewrite or swallow.
class ComboBoxControl : public SystemControl {
private:
    LRESULT OnMessage(const MSG& msg) override;
    void Paint(HDC dc) override;
    void OnFontChanged() override;

    std::optional<LRESULT> Forward(const MSG& msg) const;
    std::optional<LRESULT> OnComboMessage(const MSG& msg);
    std::optional<LRESULT> OnInput(const MSG& msg);
    void OnEditNotification(uint16_t code);
    void OnListNotification(uint16_t code);
    void OnButtonDown(POINT point);
    void SetFocused(bool focused);

    int Select(int index);
    int Selection() const;
    std::string SelectedText() const;
    /// Puts the selected item, or nothing, into the selection field.
    void ShowSelection();
    void Open();
    void Close();

    // In combo_box_layout.cpp.
    bool Create();
    uint32_t ListStyle() const;
    int SetFieldHeight(int height);
    /// With its frame: the window's height in the drop-down styles.
    int OuterFieldHeight() const;
    RECT OuterField() const;
    RECT ButtonRect() const;
    RECT EditRect() const;
    void PlaceParts();
    void PlaceOpenList() const;
    void PaintSelectionField(HDC dc);

    bool simple() const { return m_kind == CBS_SIMPLE; }

    uint32_t m_kind = CBS_SIMPLE;
    HWND m_edit;
    HWND m_list;
    int m_fieldHeight = 0;
    int m_createdHeight = 0;
    bool m_focused = false;
    bool m_open = false;
    bool m_buttonDown = false;
    bool m_extended = false;
};
