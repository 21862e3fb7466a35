// A program with a control in it. The folder of the control libraries is its argument, or else LUMISET_LIBRARIES.

#include <cstdlib>
#include <iostream>

#include "container/container.h"
#include "container/libraries.h"
#include "container/windows_directory.h"

int main(int argc, char** argv) {
    const char* libraries = argc > 1 ? argv[1] : std::getenv("LUMISET_LIBRARIES");
    if (!libraries) {
        std::cerr << "usage: " << argv[0] << " FOLDER, or with LUMISET_LIBRARIES=FOLDER\n";
        return 2;
    }
    const WindowsDirectory home;  // a temporary one, which goes with it
    for (const std::string& library : RegisterLibraries(libraries, std::cerr))
        std::cerr << "registered " << library << '\n';
    Container container{std::cout};

    try {
        container.form().Add({.name = "phone", .progId = "MXTEXT.MXTextCtrl.1", .position = {10, 10}});
        const Ref<IDispatch> phone = container.form().GetSite("phone")->control();
        PutProperty(*phone, "Mask", "(%%%) %%%-%%%%");
        PutProperty(*phone, "RawData", "2075550142");
        std::cout << GetProperty(*phone, "Text").As<std::string>() << '\n';
    } catch (const OleError& error) {
        // a ProgID that no library registered, or a value that a control refused
        std::cerr << error.what() << '\n';
        return 1;
    }
}
