/*
 * Turns a ProgID into a class identifier, and a class identifier into an object, by looking each
 * up in the registration database. The library named there goes into one process-wide map on first
 * use and stays until CoFreeUnusedLibraries erases it.
 */
#include "platform/ole/activation.h"

#include <map>
#include <stdexcept>

#include "platform/kernel/files.h"
#include "platform/kernel/registry.h"

namespace {

/// Never destroyed: a library that is still in use at exit must not be pulled from under its objects.
std::map<std::string, Library>& LoadedLibraries() {
    static auto& libraries = *new std::map<std::string, Library>;
    return libraries;
}

}  // namespace

CLSID CLSIDFromProgID(std::string_view progId) {
    const auto clsid = GUID::Parse(RegQueryValue(std::string{progId} + "\\CLSID").value_or(""));
    if (clsid) return *clsid;
    // A database that cannot be read gives no value either, so that is ruled out before the name
    // is called unknown.
    if (const std::error_code error = RegistryReadError())
        throw OleError{REGDB_E_READREGDB, "REG.DAT cannot be read: " + error.message()};
    throw OleError{CO_E_CLASSSTRING, "Unknown ProgID " + std::string{progId}};
}

Ref<IUnknown> CoCreateInstance(const CLSID& clsid) {
    const auto server = RegQueryValue("CLSID\\" + clsid.ToString() + "\\InprocServer");
    if (!server) throw OleError{REGDB_E_CLASSNOTREG, "The class " + clsid.ToString() + " is not registered"};
    auto* getClassObject = CoLoadLibrary(*server).GetProcAddress<DllGetClassObjectFunction>("DllGetClassObject");
    if (!getClassObject) throw OleError{CO_E_DLLNOTFOUND, *server + " is not a control library"};

    void* factory = nullptr;
    ThrowIfFailed(getClassObject(clsid, IClassFactory::kIid, &factory));
    Ref<IUnknown> object;
    ThrowIfFailed(Ref<IClassFactory>::Adopt(static_cast<IClassFactory*>(factory))->CreateInstance(object));
    return object;
}

const Library& CoLoadLibrary(std::string_view path) {
    try {
        // Constructs a Library only for a host path that is not in the map yet, and a constructor
        // that throws leaves no entry behind. Map nodes do not move, so the reference returned
        // holds until its entry is erased.
        return LoadedLibraries().try_emplace(ToHostPath(path), path).first->second;
    } catch (const std::runtime_error& error) {
        throw OleError{CO_E_DLLNOTFOUND, std::string{"The library cannot be loaded: "} + error.what()};
    }
}

void CoFreeUnusedLibraries() {
    std::erase_if(LoadedLibraries(), [](const std::pair<const std::string, Library>& entry) {
        auto* canUnloadNow = entry.second.GetProcAddress<DllFunction>("DllCanUnloadNow");
        // A library without the entry point goes too; any answer but S_OK keeps one loaded.
        return !canUnloadNow || canUnloadNow() == S_OK;
    });
}
