#pragma once

#include "checklist/list_control.h"

/// A list of option buttons. The current item is the selected one, and its value is the list's Value.
class CMXOptCtrl : public CMXListCtrl {
public:
    /// The numbers of the members that the check list numbers otherwise.
    enum Id : DISPID {
        kContents = 30,
        kToolTip,
        kMousePointer,
        kMouseIcon,
        kSelected = 35,
        kClear,
        kRemoveItem,
        kAddItem,
        kList,
        kItemCaption,
        kItemValue,
        kItemEnabled,
    };

    static const ControlClass& Class();
    static const Table& Properties();

    CMXOptCtrl() : CMXListCtrl(Class()) {}

private:
    static std::vector<Row> Rows();
    void SetFrameCaption(const std::string& caption) override;
    void SetContents(const std::string& contents) override;
    void DoPropExchange(PropExchange& exchange) override;
    static void ExchangeListCount(CMXListCtrl& list, PropExchange& exchange);

    void ReportSelection();
    /// A program has chosen the selection.
    void AnnounceSelection();
    std::string GetValue();
    void SetValue(const std::string& value);
    void SetListIndex(int16_t index);
    void SetSelected(int16_t index);
    std::string GetItemValue(int16_t index) { return std::string{ItemAt(index).value()}; }
    void SetItemValue(int16_t index, const std::string& value);
    void AddItem(const std::string& text, const Variant& index);
    void RemoveItem(int16_t index);
    void Clear();

    bool IsSet(int index) const override { return index == m_listIndex; }
    void DrawGlyph(HDC dc, HBITMAP sheet, POINT at, int column) const override;

    /// A person has chosen the item.
    void Choose(int16_t index);
    void OnItemClicked(int16_t index) override { Choose(index); }
    void MoveCurrentItem(int step) override;
    void ReportMnemonic() override;
    void OnButtonDown(int button, POINT point) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
};
