#include "platform/framework/module.h"

#include <array>
#include <charconv>

#include "platform/kernel/registry.h"
#include "platform/ole/activation.h"

namespace {

class ClassFactory : public Object<IClassFactory> {
public:
    ClassFactory(ControlModule& module, const ClassRegistration& registration)
        : m_lock(module), m_class(registration) {}

    HRESULT CreateInstance(Ref<IUnknown>& object) override {
        return CatchErrors([&] { object = m_class.create(); });
    }

private:
    ControlModule::Lock m_lock;
    const ClassRegistration& m_class;
};

std::string ClassKey(const CLSID& clsid) {
    return "CLSID\\" + clsid.ToString();
}

std::string TypeLibraryKey(const TypeLibrary& library) {
    return "TypeLib\\" + library.libid.ToString();
}

std::string VersionOf(const TypeLibrary& library) {
    return std::to_string(library.majorVersion) + '.' + std::to_string(library.minorVersion);
}

/// As the registry names a locale: in hexadecimal, 0 for a library of no particular language.
std::string LocaleOf(const TypeLibrary& library) {
    std::array<char, 8> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), library.lcid, 16).ptr};
}

}  // namespace

ControlModule::ControlModule(LibraryContents contents) : m_contents(std::move(contents)) {
    for (const ControlClass* control : m_contents.controls) {
        m_contents.typeLibrary.classes.push_back(&control->type);
        m_classes.push_back({control->type.clsid, control->progId, control->nameId, control->create});
    }
    m_classes.insert(m_classes.end(), m_contents.pages.begin(), m_contents.pages.end());
}

ControlModule::~ControlModule() = default;

Image ControlModule::LoadImage(int bitmapId) const {
    const auto found = std::ranges::find(m_contents.bitmaps, bitmapId, &BitmapResource::id);
    return found == m_contents.bitmaps.end() ? Image{} : ImageFromArtwork(found->artwork);
}

HRESULT ControlModule::GetClassObject(const CLSID& clsid, const IID& iid, void** object) {
    *object = nullptr;
    const auto found = std::ranges::find(m_classes, clsid, &ClassRegistration::clsid);
    if (found == m_classes.end()) return CLASS_E_CLASSNOTAVAILABLE;
    return Make<ClassFactory>(*this, *found)->QueryInterface(iid, object);
}

bool ControlModule::RegisterTypeLib(std::string_view helpDirectory) const {
    const TypeLibrary& library = GetTypeLibrary();
    const std::string key = TypeLibraryKey(library) + '\\' + VersionOf(library);
    Registry registry;
    registry.SetValue(key, library.helpString);
    registry.SetValue(key + '\\' + LocaleOf(library) + "\\win16", GetFileName());
    registry.SetValue(key + "\\HELPDIR", helpDirectory);
    return registry.Commit();
}

bool ControlModule::UnregisterTypeLib() const {
    Registry registry;
    registry.DeleteKey(TypeLibraryKey(GetTypeLibrary()));
    return registry.Commit();
}

bool ControlModule::RegisterClasses() const {
    const std::string file = GetFileName();
    Registry registry;
    for (const ClassRegistration& entry : m_classes) {
        const std::string key = ClassKey(entry.clsid);
        registry.SetValue(entry.progId, LoadString(entry.nameId));
        registry.SetValue(std::string{entry.progId} + "\\CLSID", entry.clsid.ToString());
        registry.SetValue(key, LoadString(entry.nameId));
        registry.SetValue(key + "\\ProgID", entry.progId);
        registry.SetValue(key + "\\InprocServer", file);
    }
    for (const ControlClass* control : m_contents.controls) {
        const std::string key = ClassKey(control->type.clsid);
        registry.SetValue(key + "\\Control", "");
        registry.SetValue(key + "\\ToolboxBitmap", file + ", " + std::to_string(control->toolboxBitmap));
        registry.SetValue(key + "\\MiscStatus", std::to_string(control->miscStatus));
        registry.SetValue(key + "\\TypeLib", GetTypeLibrary().libid.ToString());
        registry.SetValue(key + "\\Version", VersionOf(GetTypeLibrary()));
    }
    return registry.Commit();
}

bool ControlModule::UnregisterClasses() const {
    Registry registry;
    for (const ClassRegistration& entry : m_classes) {
        registry.DeleteKey(entry.progId);
        registry.DeleteKey(ClassKey(entry.clsid));
    }
    return registry.Commit();
}
