#include "platform/kernel/library.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/kernel/files.h"

Library::Library(std::string_view path)
    : m_hostPath(ToHostPath(path)), m_handle(dlopen(m_hostPath.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!m_handle) throw std::runtime_error{dlerror()};
}

Library::~Library() {
    if (auto* exitProcedure = GetProcAddress<int(int)>("WEP")) exitProcedure(0);
    dlclose(m_handle);
    if (void* stillLoaded = dlopen(m_hostPath.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(stillLoaded);
        ReportMisuse(m_hostPath + " did not unload");
    }
}

void* Library::FindSymbol(const char* name) const {
    return dlsym(m_handle, name);
}

std::string GetModuleFileName(const void* addressInModule) {
    Dl_info module{};
    if (dladdr(addressInModule, &module) == 0) return {};
    std::error_code error;
    return ToDosPath(std::filesystem::absolute(module.dli_fname, error).native());
}

std::string_view LoadString(std::span<const StringResource> table, int id) {
    const auto found = std::ranges::find(table, id, &StringResource::id);
    return found == table.end() ? std::string_view{} : found->text;
}
