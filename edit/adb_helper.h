#pragma once

#include "platform/framework/control.h"
#include "shared/notify_sink.h"

/// Which form of an edit's value travels to and from its field.
enum class DataProperty : int16_t { Text = 0, RawData = 1, Value = 2 };

/// Binds an edit control to one field of a data source's current row. The control shows the field whenever the row
/// changes, and writes it when the source is about to save the row.
class ADBHelper : public Control {
protected:
    explicit ADBHelper(const ControlClass& controlClass);

    void* FindInterface(const IID& iid) override;
    void OnClose() override { DisconnectDataSource(); }

    /// Follows a write of `m_dataSource`, whose DISPID this is.
    void BindDataSource(DISPID dataSourceId);
    virtual void RefreshFromSource();

    // The value in its three forms. A setter may refuse by throwing; the control then goes on showing what it did.

    virtual DataProperty GetDataProperty() const { return DataProperty::Text; }
    virtual std::string GetBoundText() = 0;
    virtual void SetBoundText(const std::string& text) = 0;
    /// What a Text binding hands a column of this type.
    virtual Variant GetBoundTextFor(VARTYPE /*columnType*/) { return GetBoundText(); }
    virtual std::string GetRawData() { return GetBoundText(); }
    /// A date or time edit's raw characters are its value in another form, which a column of dates holds as a
    /// date: bound by RawData, such a column gives and takes the value. Bound by its text, it takes the value.
    virtual bool HasMomentForRawData() const { return false; }
    virtual void SetRawData(const std::string& text) { SetBoundText(text); }
    /// A number edit's text may write numbers otherwise than WIN.INI does: bound by its text, it takes a field of
    /// numbers as the number itself.
    virtual bool TakesNumbersForText() const { return false; }
    virtual Variant GetBoundValue(VARTYPE /*columnType*/) { return {}; }
    /// A null field is VT_NULL, an unreadable one VT_ERROR; without a current row the type is none of the known.
    virtual void SetBoundValue(const Variant& value) { SetBoundText(value.As<std::string>()); }
    /// Asked before the value is saved: false holds up the save, as a field that refuses it would.
    virtual bool IsSavable() { return true; }
    /// Behind a password character: the source's words never quote it.
    virtual bool HidesText() const { return false; }
    /// Tells the source, after that has changed.
    void SayWhetherHidden();
    /// What the person has entered, as it stands: the source is given it to say why it cannot be saved.
    virtual std::string GetEntryText() { return GetBoundText(); }
    /// How the person may change the entry. A field that the control cannot show exactly may only be replaced
    /// whole while the entry is still the one taken from it; one that cannot be written takes no change at all.
    FieldChanges BoundFieldChanges();

    MX_EXPORT virtual HRESULT NDB_OKToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_Cancelled(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_SyncBefore(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_AboutToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_FailedToDo(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_SyncAfter(uint32_t events, DBReasons reasons);
    MX_EXPORT virtual HRESULT NDB_DidEvent(uint32_t events, DBReasons reasons);

    Ref<IUnknown> m_dataSource;
    std::string m_dataField;
    /// The value has changed since it was read from the source or saved there.
    bool m_bDataChanged = false;

private:
    MX_DECLARE_NOTIFY_SINK(ADBHelper);

    HRESULT ConnectDataSource(IUnknown* source);
    void DisconnectDataSource();

    HRESULT BeginRowUpdate();
    /// In that form, or else the entry as it stands.
    HRESULT WriteField(std::optional<DataProperty> form);
    /// Hands the source an entry that cannot be saved, which it refuses in its own words. Where it would take it,
    /// the refusal says less.
    HRESULT RefuseEntry();
    bool HoldsSavable();
    Variant GetFieldValue(DataProperty form, VARTYPE columnType);
    /// Tells the source what the control would write back of the field that it has just taken, and learns how the
    /// field may be changed.
    void NoteShown();

    XNotifyDBEvents m_xNotifyDBEvents{*this};
    Connection m_connection;
    /// The source has taken the value, but has not saved the row yet.
    bool m_awaitingSave = false;
    /// The source has been told what the control took of its field.
    bool m_tookField = false;
    /// What the source said of the field that the control took last.
    FieldChanges m_fieldChanges = FieldChanges::Any;
    /// The raw data of the entry as the control took the field.
    std::string m_takenRaw;
};
