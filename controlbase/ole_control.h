#pragma once

#include "controlbase/cvx_control.h"
#include "controlbase/defaults_interface.h"
#include "controlbase/ini_prop_exchange.h"
#include "controlbase/tool_tip_window.h"

/// Adds a ToolTip, and saved defaults: values in the settings file that take the place of the built-in defaults
/// while the control loads or resets its properties.
class CMXOleControl : public CvxOleControl {
public:
    const std::string& GetToolTip() const { return m_strToolTip; }
    /// `id` is the number of the derived control's property.
    void SetToolTip(DISPID id, const std::string& text);
    /// For the messages of other windows that belong to the control. Those of its own are relayed already.
    void RelayToToolTip(const MSG& msg) { m_toolTipWnd.RelayEvent(msg); }

protected:
    /// Takes the strings that name the section and the file; without the second, the file is LS4WIN.INI.
    CMXOleControl(ControlModule& module, const ControlClass& controlClass, int sectionId, int fileId = 0);

    virtual bool PersistsToolTip() const { return false; }

    void* FindInterface(const IID& iid) override;
    void DoPropExchange(PropExchange& exchange) override;
    LRESULT WindowProc(const MSG& msg) override;
    bool OnCreate() override;
    void OnDestroy() override;

    /// Exchanges a short, a long, a colour, a BOOL, a string, a float or a double, with the saved default in the
    /// place of the built-in one. A property that takes no saved default goes to the exchange directly.
    template <class T>
    void ExchangeWithSavedDefault(PropExchange& exchange, std::string_view name, T& member,
                                  std::type_identity_t<T> defaultValue) const {
        const std::string saved = exchange.IsLoading() ? ReadSavedDefault(name) : std::string{};
        if (!saved.empty()) defaultValue = FromProfileText<T>(saved);
        exchange.Exchange(name, member, defaultValue);
    }

private:
    class XMXDefaults : public Facet<IMXDefaults> {
    public:
        explicit XMXDefaults(CMXOleControl& control) : Facet(*control.identity()), m_control(control) {}

        MX_EXPORT HRESULT QueryInterface(const IID& iid, void** object) override;
        MX_EXPORT uint32_t AddRef() override;
        MX_EXPORT uint32_t Release() override;
        MX_EXPORT HRESULT ResetDefaults() override;
        MX_EXPORT HRESULT SaveAsDefault() override;

    private:
        CMXOleControl& m_control;
    };

    bool SaveAsDefault() { return WriteSection(CMXIniPropExchange::Values::Current); }
    bool ResetDefaults() { return WriteSection(CMXIniPropExchange::Values::BuiltIn); }
    bool WriteSection(CMXIniPropExchange::Values values);
    /// Empty when there is none.
    std::string ReadSavedDefault(std::string_view name) const;
    void UpdateToolTipWindow();

    std::string m_strToolTip;
    XMXDefaults m_xMXDefaults{*this};
    CMXToolTipWnd m_toolTipWnd;
    std::string m_strIniFile;
    std::string m_strIniSection;
    bool m_bUseIni;
};
