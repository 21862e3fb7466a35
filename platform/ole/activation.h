#pragma once

#include "platform/kernel/library.h"
#include "platform/ole/unknown.h"

// From a class's name to an object of it. Each call throws an OleError that says what is missing.

struct IClassFactory : IUnknown {
    static constexpr IID kIid = "{00000001-0000-0000-C000-000000000046}"_guid;

    virtual HRESULT CreateInstance(Ref<IUnknown>& object) = 0;
};

/// The entry points of a control library.
using DllGetClassObjectFunction = HRESULT(const CLSID& clsid, const IID& iid, void** object);
using DllFunction = HRESULT();

CLSID CLSIDFromProgID(std::string_view progId);
Ref<IUnknown> CoCreateInstance(const CLSID& clsid);

/// The library stays loaded until CoFreeUnusedLibraries finds that it can go.
const Library& CoLoadLibrary(std::string_view path);
void CoFreeUnusedLibraries();
