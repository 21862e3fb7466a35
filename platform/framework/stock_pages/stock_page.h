#pragma once

#include "platform/framework/property_page.h"

/// A page for all the properties of one type that the controls have in common, edited one at a time.
class StockPage : public PropertyPage {
public:
    static constexpr SIZE kSize{250, 110};
    /// Every template starts with these two.
    static constexpr int kPropertyList = 100;
    static constexpr DialogItem kPropertyLabel = dlg::label("&Property:", {6, 8, 40, 8});
    static constexpr DialogItem kPropertyItem = dlg::dropList(kPropertyList, {48, 6, 110, 80});

protected:
    StockPage(const PageDescription& description, std::string_view typeName)
        : PropertyPage(description), m_typeName(typeName) {}

    /// Fills the items from the value of the property that has been chosen.
    virtual void ShowValue(const Variant& value) = 0;
    /// Makes the value that the items describe. Throws an OleError when they describe none.
    virtual Variant ReadValue() const = 0;
    /// Inside a frame.
    virtual void DrawSample(HDC dc, const RECT& rect, const Variant& value) const = 0;
    /// What one control is given.
    virtual Variant CopyForControl(const Variant& value) const { return value; }

    /// Of the chosen property, with the edits that could be understood.
    Variant CurrentValue() const { return m_properties.empty() ? Variant{} : m_properties[m_chosen].value; }
    /// Reads the items now. Throws as ReadValue does.
    void TakeEdit();
    /// Gives the chosen property a value, and shows it.
    void Replace(const Variant& value);
    /// The items have been edited, and will be read before another property is chosen or the page is applied.
    void NoteEdit() { m_edited = true; }

    /// Reads the items at once, as far as they make sense yet.
    virtual void OnEdited(int id);

private:
    struct Property {
        std::string name;
        Variant value;
        bool changed = false;
    };

    void OnLoaded() final;
    void OnItemChanged(int id) final;
    void OnSaved() final;
    void OnPaint(HDC dc) final;
    bool IsEditable(const Member& member) const;
    void Choose(size_t index);

    std::string_view m_typeName;
    std::vector<Property> m_properties;
    size_t m_chosen = 0;
    bool m_edited = false;
};

Ref<IPropertyPage> MakeColorPage();
Ref<IPropertyPage> MakeFontPage();
Ref<IPropertyPage> MakePicturePage();
