/*
 * Finds the control libraries in a folder and has each register its classes. LibrariesIn collects
 * the paths, Register calls each library's entry point, and one RegistryBatch gathers the results
 * until Commit. Problems are written to a stream rather than thrown, so one bad library does not
 * stop the others.
 */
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

// The set puts the paths in order, whatever order the directory gives. The extension is compared
// exactly, so "A.ocx" is passed over.
std::set<std::filesystem::path> LibrariesIn(const std::filesystem::path& folder, std::ostream& problems) {
    std::set<std::filesystem::path> libraries;
    std::error_code error;
    // With an error code the iterator reports a failure instead of throwing, and the loop ends.
    // Libraries found before it are still returned.
    for (std::filesystem::directory_iterator file{std::filesystem::absolute(folder), error}, end;
         !error && file != end; file.increment(error)) {
        if (file->path().extension() == ".OCX") libraries.insert(file->path());
    }
    if (error) {
        problems << "Cannot read " << folder.native() << ". " << error.message() << '\n';
    } else if (libraries.empty()) {
        problems << "There are no control libraries in " << folder.native() << '\n';
    }
    return libraries;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> RegisterLibraries(const std::filesystem::path& folder, std::ostream& problems) {
    // Each library registers again in memory, so that one whose registration was left half done, or lost a class,
    // is found out. The file is written only when that changed anything.
    const std::set<std::filesystem::path> libraries = LibrariesIn(folder, problems);
    std::vector<std::string> registered;
    // Checked before the batch begins, so that nothing is registered on top of a registry that
    // could not be read.
    if (const std::error_code error = RegistryReadError()) {
        problems << "Cannot register the libraries. REG.DAT cannot be read: " << error.message() << '\n';
        return registered;
    }
    RegistryBatch batch;
    for (const std::filesystem::path& library : libraries) {
        EXCEPINFO error;
        if (FAILED(CatchErrors([&] { Register(library); }, &error))) {
            problems << "Cannot register " << library.filename().native() << ". " << error.description << '\n';
        } else {
            registered.push_back(library.filename());
        }
    }
    if (const std::error_code error = batch.Commit()) {
        problems << "Cannot register the libraries. REG.DAT cannot be written: " << error.message() << '\n';
        // Without a written file no registration counts, even where the library itself reported
        // success.
        registered.clear();
    }
    return registered;
}

std::vector<std::string> RegisterLibraries(std::ostream& problems) {
    return RegisterLibraries(ProgramFolder(), problems);
}
