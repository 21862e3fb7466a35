// A program with a control in it. It must lie beside the libraries, to register them.

#include <iostream>

#include "container/container.h"
#include "container/libraries.h"
#include "container/windows_directory.h"

int main() {
    const WindowsDirectory home;
    RegisterLibraries(std::cerr);
    Container container{std::cout};

    container.form().Add({.name = "phone", .progId = "MXTEXT.MXTextCtrl.1", .position = {10, 10}});
    const Ref<IDispatch> phone = container.form().GetSite("phone")->control();
    PutProperty(*phone, "Mask", "(%%%) %%%-%%%%");
    PutProperty(*phone, "RawData", "2075550142");
    std::cout << GetProperty(*phone, "Text").As<std::string>() << '\n';
}
