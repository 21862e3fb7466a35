/*
 * Keeps a control's tip window in step with its ToolTip text, and writes the control's properties
 * to a profile section as saved defaults. Saving and resetting both run DoPropExchange with a
 * CMXIniPropExchange, so one list of properties serves the container's storage and the settings
 * file. ExchangeWithSavedDefault reads the values back during a load. XMXDefaults offers both
 * actions to COM callers.
 */
#include "controlbase/ole_control.h"

#include "platform/kernel/profile.h"

namespace {

constexpr std::string_view kUsualSettingsFile = "LS4WIN.INI";
constexpr size_t kSavedTextBuffer = 255;

HRESULT ResultOf(auto write) {
    bool written = false;
    // `written` starts as false, so a write that throws before it returns gives E_FAIL.
    CatchErrors([&] { written = write(); });
    return written ? S_OK : E_FAIL;
}

}  // namespace

// Without a section or a file name, ReadSavedDefault gives an empty text and the built-in defaults
// hold. m_bUseIni is worked out from both strings, so it must stay declared after them.
CMXOleControl::CMXOleControl(ControlModule& module, const ControlClass& controlClass, int sectionId, int fileId)
    : CvxOleControl(module, controlClass),
      m_strIniFile(fileId != 0 ? LoadString(fileId) : kUsualSettingsFile),
      m_strIniSection(LoadString(sectionId)),
      m_bUseIni(!m_strIniFile.empty() && !m_strIniSection.empty()) {}

void* CMXOleControl::FindInterface(const IID& iid) {
    void* found = m_xMXDefaults.Match(iid);
    return found ? found : CvxOleControl::FindInterface(iid);
}

void CMXOleControl::DoPropExchange(PropExchange& exchange) {
    CvxOleControl::DoPropExchange(exchange);
    if (PersistsToolTip()) exchange.Exchange("ToolTip", m_strToolTip, "");
    // Loading fills m_strToolTip without SetToolTip, so the window has to be brought up to date
    // here.
    if (exchange.IsLoading()) UpdateToolTipWindow();
}

std::string CMXOleControl::ReadSavedDefault(std::string_view name) const {
    return m_bUseIni ? GetPrivateProfileString(m_strIniSection, name, "", kSavedTextBuffer, m_strIniFile) : "";
}

bool CMXOleControl::WriteSection(CMXIniPropExchange::Values values) {
    // The section takes all of the values or, when the file cannot be written, none.
    ProfileBatch batch;
    CMXIniPropExchange exchange{m_strIniFile, m_strIniSection, values};
    // This exchange is not a loading one, so ExchangeWithSavedDefault passes on the built-in
    // default. A reset therefore writes that, not the value saved before.
    DoPropExchange(exchange);
    return !batch.Commit() && exchange.succeeded();
}

void CMXOleControl::SetToolTip(DISPID id, const std::string& text) {
    if (text == m_strToolTip) return;
    RequestEdit(id);
    m_strToolTip = text;
    UpdateToolTipWindow();
    if (InUserMode()) return;
    BoundPropertyChanged(id);
    SetModifiedFlag();
}

void CMXOleControl::UpdateToolTipWindow() {
    if (GetHwnd() && !m_strToolTip.empty()) {
        m_toolTipWnd.Create(*this, m_strToolTip);
    } else {
        m_toolTipWnd.Close();
    }
}

LRESULT CMXOleControl::WindowProc(const MSG& msg) {
    RelayToToolTip(msg);
    return CvxOleControl::WindowProc(msg);
}

bool CMXOleControl::OnCreate() {
    if (!CvxOleControl::OnCreate()) return false;
    // A text that was set before the control had a window has waited for this.
    UpdateToolTipWindow();
    return true;
}

void CMXOleControl::OnDestroy() {
    CvxOleControl::OnDestroy();
    // m_strToolTip is kept, so a later OnCreate brings the tip back.
    m_toolTipWnd.Close();
}

HRESULT CMXOleControl::XMXDefaults::QueryInterface(const IID& iid, void** object) {
    return Facet::QueryInterface(iid, object);
}

uint32_t CMXOleControl::XMXDefaults::AddRef() {
    return Facet::AddRef();
}

uint32_t CMXOleControl::XMXDefaults::Release() {
    return Facet::Release();
}

HRESULT CMXOleControl::XMXDefaults::ResetDefaults() {
    return ResultOf([this] { return m_control.ResetDefaults(); });
}

HRESULT CMXOleControl::XMXDefaults::SaveAsDefault() {
    return ResultOf([this] { return m_control.SaveAsDefault(); });
}
