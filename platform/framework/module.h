#pragma once

#include "platform/gdi/image.h"
#include "platform/kernel/library.h"
#include "platform/ole/embedding.h"

/// How a class is known and made.
struct ClassRegistration {
    CLSID clsid;
    std::string_view progId;
    /// The string with the name that people see.
    int nameId = 0;
    std::function<Ref<IUnknown>()> create;
};

template <class T>
Ref<IUnknown> CreateObject() {
    return Make<T>()->identity();
}

/// All that is declared about a control class.
struct ControlClass {
    CoClassInfo type;
    std::string_view progId;
    int nameId = 0;
    int toolboxBitmap = 0;
    uint32_t miscStatus = kUsualMiscStatus;
    std::vector<CLSID> pages;
    std::vector<OLEVERB> verbs{{OLEIVERB_PROPERTIES, "&Properties..."}};
    std::function<Ref<IUnknown>()> create;

    static constexpr uint32_t kUsualMiscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE |
                                                 OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
                                                 OLEMISC_RECOMPOSEONRESIZE;
};

struct BitmapResource {
    int id;
    Artwork artwork;
};

/// All that is in a control library.
struct LibraryContents {
    /// Its classes are filled in from `controls`.
    TypeLibrary typeLibrary;
    std::span<const StringResource> strings;
    std::span<const BitmapResource> bitmaps;
    std::vector<const ControlClass*> controls;
    std::vector<ClassRegistration> pages;
};

/// The one object of a control library that stands for the library itself. It must lie in the library's static
/// data.
class ControlModule {
public:
    /// Held by every object of the library, which cannot be unloaded meanwhile.
    class Lock {
    public:
        explicit Lock(ControlModule& module) : m_module(module) { ++m_module.m_locks; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { --m_module.m_locks; }

        ControlModule& operator*() const { return m_module; }
        ControlModule* operator->() const { return &m_module; }

    private:
        ControlModule& m_module;
    };

    explicit ControlModule(LibraryContents contents);
    ControlModule(const ControlModule&) = delete;
    ControlModule& operator=(const ControlModule&) = delete;
    virtual ~ControlModule();

    /// In drive-and-backslash form.
    std::string GetFileName() const { return GetModuleFileName(this); }
    const std::string& GetHelpFilePath() const { return m_helpFilePath; }
    const TypeLibrary& GetTypeLibrary() const { return m_contents.typeLibrary; }

    /// Empty when the library has no such resource.
    std::string_view LoadString(int id) const { return ::LoadString(m_contents.strings, id); }
    Image LoadImage(int bitmapId) const;

    HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** object);
    bool CanUnloadNow() const { return m_locks == 0; }

    /// Each answers whether the registration database could be written.
    bool RegisterTypeLib(std::string_view helpDirectory) const;
    bool UnregisterTypeLib() const;
    bool RegisterClasses() const;
    bool UnregisterClasses() const;

protected:
    void SetHelpFilePath(std::string path) { m_helpFilePath = std::move(path); }

private:
    LibraryContents m_contents;
    /// The controls, then the pages.
    std::vector<ClassRegistration> m_classes;
    std::string m_helpFilePath;
    int m_locks = 0;
};
