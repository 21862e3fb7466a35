#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/diagnostics.h"

/// A loaded control library. The destructor calls its WEP and unloads it.
class Library {
public:
    /// Throws std::runtime_error with the reason when the file cannot be loaded.
    explicit Library(std::string_view path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    /// Null when the library has no such entry point.
    template <class Function>
    Function* GetProcAddress(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    std::string m_hostPath;
    void* m_handle;
    Counted<LiveKind::Library> m_counted;
};

/// The file of the module that holds the address, in drive-and-backslash form.
std::string GetModuleFileName(const void* addressInModule);

struct StringResource {
    int id;
    std::string_view text;
};

/// Empty when the table has no such string.
std::string_view LoadString(std::span<const StringResource> table, int id);
