/*
 * Declares the check list as a layer over CMXListCtrl, which keeps the items, the layout and the
 * shared properties. This class adds the checked states, their sum as Value, and the keyboard and
 * mouse handling that changes them. A space bar press is remembered in m_spaceDownItem from key
 * down to key up, and the item toggles only on release.
 */
#pragma once

#include "checklist/list_control.h"

/// A list of check boxes, any number of which can be checked. Its Value is the bits of those that are.
class CMXChkCtrl : public CMXListCtrl {
public:
    /// The numbers of the members that the option list numbers otherwise.
    enum Id : DISPID {
        // Programs built against the type library hold these numbers, so they must not shift.
        // Counting on from 30 makes kContents 33; 34 is passed over, and the methods begin at 35.
        kToolTip = 30,
        kMousePointer,
        kMouseIcon,
        kContents,
        kClear = 35,
        kRemoveItem,
        kAddItem,
        kList,
        kItemCaption,
        kItemValue,
        kSelected,
        kItemEnabled,
    };

    static const ControlClass& Class();
    static const Table& Properties();

    CMXChkCtrl() : CMXListCtrl(Class()) {}

private:
    static std::vector<Row> Rows();
    template <class T>
    static Member itemFontValue(DISPID id, std::string_view name, T FontValues::*field, bool (*isValid)(T),
                                int messageId);
    void SetItemFontName(const std::string& name);
    void SetSpacing(float spacing) override;
    void DoPropExchange(PropExchange& exchange) override;
    static void ConvertOlderContents(CMXListCtrl& list, PropExchange& exchange);

    int32_t GetValue() const;
    void SetValue(int32_t bits);
    void SetListIndex(int16_t index);
    void SetList(int16_t index, const std::string& text);
    int32_t GetItemValue(int16_t index) { return ItemAt(index).Bits(index); }
    void SetItemValue(int16_t index, int32_t value);
    int16_t GetSelected(int16_t index) { return ItemAt(index).checked ? 1 : 0; }
    void SetSelected(int16_t index, int16_t state);
    // InsertItem's result is dropped, so adding to a full list leaves it unchanged without an
    // error.
    void AddItem(const std::string& text, const Variant& index) { InsertItem(text, index); }
    void RemoveItem(int16_t index);
    void Clear();
    void RebuildItems() override;

    bool IsSet(int index) const override { return m_items[index].checked; }
    // An item looks pressed while the space bar is held on it, or when the base says so.
    bool IsPressed(int index) const override { return index == m_spaceDownItem || CMXListCtrl::IsPressed(index); }
    void DrawGlyph(HDC dc, HBITMAP sheet, POINT at, int column) const override;

    void Toggle(int16_t index);
    void OnItemClicked(int16_t index) override;
    void MoveCurrentItem(int step) override;
    void ReportMnemonic() override { BoundPropertyChanged(kSelected); }
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnButtonDown(int button, POINT point) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;

    // The item on which the space bar went down, or kNoItem while none is held.
    int16_t m_spaceDownItem = kNoItem;
    /// Clear has states to give up even when RemoveItem has taken every item.
    bool m_removedSinceEmptied = false;
};
