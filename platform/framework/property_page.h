#pragma once

#include "platform/framework/module.h"
#include "platform/framework/page_row.h"
#include "platform/ole/property_page.h"
#include "platform/user/dialog.h"

struct PageHelp {
    std::string_view description;
    /// Empty for a page without help. The topic is looked for in the library's help file.
    std::string_view file;
    uint32_t context = 0;
};

/// All that is declared about a page. What it refers to is static data.
struct PageDescription {
    std::string_view caption;
    DialogTemplate dialog;
    /// In the order in which they are checked and written.
    std::span<const PageRow> rows;
    PageHelp help;
};

/// The base of every property page. Whenever it is shown it loads its rows from the first control. Saving checks
/// every row and then writes those that were changed to every control; a failed check writes nothing. After a
/// save the page loads its rows again.
class PropertyPage : public Object<IPropertyPage>, protected Dialog {
public:
    void SetPageSite(IPropertyPageSite* site) final { m_site = site; }
    PROPPAGEINFO GetPageInfo() final;
    void SetObjects(std::vector<Ref<IDispatch>> objects) final { m_objects = std::move(objects); }
    HWND Activate(HWND parent, POINT position) final;
    bool IsPageDirty() final { return m_modified; }
    bool Apply() final;
    void Help() final;
    int ItemOfProperty(std::string_view property) final;

protected:
    /// The system's own pages belong to no module.
    explicit PropertyPage(const PageDescription& description);
    PropertyPage(ControlModule& module, const PageDescription& description);

    /// The rows have been loaded. What this puts into items counts as no change.
    virtual void OnLoaded() {}
    /// An edit, a check box or a list has been changed, other than by loading.
    virtual void OnItemChanged(int /*id*/) {}
    /// A push button has been pressed, which does not make the page dirty.
    virtual void OnButton(int /*id*/) {}
    /// The rows have been written; a page with more to write does it here. An OleError is shown as a refusal.
    virtual void OnSaved() {}
    /// For a list whose values are not simply its indexes. -1 is no entry.
    virtual int IndexOfValue(int /*id*/, int16_t value) const { return value; }
    virtual int16_t ValueOfIndex(int /*id*/, int index) const { return static_cast<int16_t>(index); }

    const std::vector<Ref<IDispatch>>& objects() const { return m_objects; }
    std::span<const PageRow> rows() const { return m_description.rows; }
    /// Of the first control; empty when it cannot be read.
    Variant ReadProperty(std::string_view property) const;
    /// To every control. Throws what the first of them that refuses it throws.
    void WriteProperty(std::string_view property, const Variant& value) const;

    // A row is named by its property.

    /// As last loaded or saved, in the row's type.
    const Variant& GetValue(std::string_view property) const;
    /// Puts a value into the row's item and marks it changed.
    void SetValue(std::string_view property, const Variant& value);
    /// Reads the row from the controls again.
    void Reload(std::string_view property);

    /// The next Apply writes the item's row, if it has one. The page becomes dirty.
    void MarkChanged(int id);
    void SetModifiedFlag(bool modified);
    /// Runs something that fills items, with no change tracked meanwhile.
    void WhileLoading(const std::function<void()>& fill);
    /// Runs something that may throw an OleError. If it does, shows its text, gives the item the focus and
    /// answers false.
    bool Attempt(int id, const std::function<void()>& work);

    LRESULT HandleMessage(const MSG& msg) override;

private:
    struct Field {
        const PageRow& row;
        Variant value;
        bool changed = false;
    };

    void OnCommand(int id, uint16_t notification) final;
    size_t IndexOfRow(std::string_view property) const;
    void Load();
    void Load(Field& field);
    void Show(const PageRow& row, const Variant& value) const;
    Variant ReadItem(const Field& field) const;
    void Check(Field& field) const;
    void Write(Field& field) const;

    std::optional<ControlModule::Lock> m_module;
    PageDescription m_description;
    std::vector<Field> m_fields;
    std::vector<Ref<IDispatch>> m_objects;
    Ref<IPropertyPageSite> m_site;
    bool m_loading = false;
    bool m_modified = false;
};
