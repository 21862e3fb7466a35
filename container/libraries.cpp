#include "container/libraries.h"

#include <set>

#include "platform/kernel/files.h"
#include "platform/kernel/registry.h"
#include "platform/ole/activation.h"

namespace {

void Register(const std::filesystem::path& library) {
    auto* registerServer = CoLoadLibrary(library.native()).GetProcAddress<DllFunction>("DllRegisterServer");
    if (!registerServer) throw OleError{CO_E_DLLNOTFOUND, "It is not a control library"};
    ThrowIfFailed(registerServer());
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void RegisterLibraries(std::ostream& problems) {
    const Registry registry;
    std::set<std::filesystem::path> unregistered;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator{ProgramFolder()}) {
        if (file.extension() == ".OCX" && !registry.HasValue(ToDosPath(file.native()))) unregistered.insert(file);
    }
    if (unregistered.empty()) return;

    RegistryBatch batch;
    for (const std::filesystem::path& library : unregistered) {
        EXCEPINFO error;
        if (FAILED(CatchErrors([&] { Register(library); }, &error))) {
            problems << "Cannot register " << library.filename().native() << ". " << error.description << '\n';
        }
    }
    if (!batch.Commit()) problems << "Cannot register the libraries. REG.DAT cannot be written\n";
}
