#include "container/libraries.h"

#include <set>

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
    // Each library registers again in memory, so that one whose registration was left half done, or lost a class,
    // is found out. The file is written only when that changed anything.
    std::set<std::filesystem::path> libraries;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator{ProgramFolder()}) {
        if (file.extension() == ".OCX") libraries.insert(file);
    }

    RegistryBatch batch;
    for (const std::filesystem::path& library : libraries) {
        EXCEPINFO error;
        if (FAILED(CatchErrors([&] { Register(library); }, &error))) {
            problems << "Cannot register " << library.filename().native() << ". " << error.description << '\n';
        }
    }
    if (!batch.Commit()) problems << "Cannot register the libraries. REG.DAT cannot be written\n";
}
