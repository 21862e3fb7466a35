/*
 * Exports the library's entry points, which pass their work to ThisModule(). Where a step can
 * fail, the failure is thrown inside CatchErrors and comes back as an HRESULT.
 */
#include "shared/control_module.h"

extern "C" {

MX_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
    return CatchErrors([&] { ThrowIfFailed(ThisModule().GetClassObject(clsid, iid, object)); });
}

MX_EXPORT HRESULT DllCanUnloadNow() {
    // S_FALSE is a success code too, so a caller has to compare with S_OK.
    return ThisModule().CanUnloadNow() ? S_OK : S_FALSE;
}

MX_EXPORT HRESULT DllRegisterServer() {
    return CatchErrors([] {
        // The first step to fail ends the work, and a step already done is not undone here.
        if (!ThisModule().RegisterTypeLib(ThisModule().GetHelpDirectory())) throw OleError{SELFREG_E_TYPELIB};
        if (!ThisModule().RegisterClasses()) throw OleError{SELFREG_E_CLASS};
    });
}

MX_EXPORT HRESULT DllUnregisterServer() {
    return CatchErrors([] {
        if (!ThisModule().UnregisterTypeLib()) throw OleError{SELFREG_E_TYPELIB};
        if (!ThisModule().UnregisterClasses()) throw OleError{SELFREG_E_CLASS};
    });
}

MX_EXPORT int WEP(int /*exitType*/) {
    // This empties the settings stores, so a later GetSettings throws.
    ThisModule().ExitInstance();
    return 1;
}
}
