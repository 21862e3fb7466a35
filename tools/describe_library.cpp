// describe_library FILE: prints the interface of a control library as a container sees it, from its registration
// and its type library, so that the listing can be kept and compared.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "container/windows_directory.h"
#include "platform/framework/stock_pages/page_factory.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"
#include "platform/ole/activation.h"
#include "platform/ole/browsing.h"

namespace {

// One line of the registration; the value is empty when the line has no " = ".
struct Line {
    std::string key;
    std::string value;
};

/// What registering wrote, with the library's own folder in a form that is the same on every machine.
std::vector<Line> RegisteredLines(const std::filesystem::path& home, const std::filesystem::path& library) {
    const std::string folder = ToDosPath(library.parent_path().native());
    std::ifstream file{home / "REG.DAT"};
    std::vector<Line> lines;
    for (std::string text; std::getline(file, text);) {
        // The search goes on from the place of the last replacement, so a line that names the
        // folder twice has both replaced.
        for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.replace(at, folder.size(), "<folder>");
        // Only the first " = " separates, so `A = B = C` gives the key `A` and the value `B = C`.
        // Without one, the whole line becomes the key.
        const size_t separator = text.find(" = ");
        lines.push_back(
            {text.substr(0, separator), separator == std::string::npos ? "" : text.substr(separator + 3)});
    }
    return lines;
}

// Picks the classes that registered a `Control` key below their own, in the order of the lines.
// That order decides which control comes first in the listing.
std::vector<CLSID> ControlClasses(const std::vector<Line>& lines) {
    std::vector<CLSID> classes;
    for (const Line& line : lines) {
        // The class id starts after the six characters of `CLSID\` and has the fixed length of the
        // pattern.
        if (line.key.starts_with("CLSID\\") && line.key.ends_with("\\Control"))
            classes.push_back(GUID::Parse(line.key.substr(6, GUID::kPattern.size())).value());
    }
    return classes;
}

std::string TypeName(const TypeDescription& type) {
    // A type with a name of its own, such as an enumeration, is printed by it, whatever its base
    // type is.
    if (!type.name.empty()) return std::string{type.name};
    switch (type.type) {
        case VT_EMPTY: return "void";
        case VT_I2: return "short";
        case VT_I4: return "long";
        case VT_R4: return "float";
        case VT_R8: return "double";
        case VT_CY: return "CURRENCY";
        case VT_DATE: return "DATE";
        case VT_BSTR: return "BSTR";
        case VT_DISPATCH: return "IDispatch*";
        case VT_ERROR: return "SCODE";
        case VT_BOOL: return "BOOL";
        case VT_VARIANT: return "VARIANT";
        case VT_I1: return "char";
        case VT_UI1: return "unsigned char";
        case VT_UI2: return "unsigned short";
        case VT_UI4: return "unsigned long";
        case VT_I8: return "int64";
        case VT_LPSTR: return "LPSTR";
        case VT_HANDLE: return "HANDLE";
        case VT_BYTES: return "SAFEARRAY(unsigned char)";
        // A type outside the list still shows by its number, so a change of it is not lost from
        // the listing.
        default: return "VARTYPE " + std::to_string(type.type);
    }
}

// Answers the flags ready to append, such as " [hidden, read-only]", or nothing at all when there
// are none.
std::string Flags(const Member& member, bool isEvent) {
    constexpr std::pair<Member::Flag, std::string_view> kNames[]{
        {Member::kHidden, "hidden"},
        {Member::kBindable, "bindable"},
        {Member::kDisplayBind, "display-bind"},
        {Member::kDefaultBind, "default-bind"},
        {Member::kRequestEdit, "request-edit"},
        {Member::kDefault, "default"},
        {Member::kRunTimeRead, "run-time only"},
    };
    std::vector<std::string_view> names;
    for (const auto& [flag, name] : kNames) {
        if (member.has(flag)) names.push_back(name);
    }
    // These two follow from which accessor is absent and not from a flag. Events are left out, as
    // the distinction applies to properties alone.
    if (!isEvent && member.kind == Member::Kind::Property && !member.put) names.push_back("read-only");
    if (!isEvent && member.kind == Member::Kind::Property && !member.get) names.push_back("write-only");
    std::string text;
    for (const std::string_view name : names) text += (text.empty() ? " [" : ", ") + std::string{name};
    return text.empty() ? text : text + "]";
}

std::string Parameters(const Member& member) {
    std::string text;
    for (const Parameter& parameter : member.parameters) {
        if (!text.empty()) text += ", ";
        text +=
            std::string{parameter.name} + ": " + (parameter.byReference ? "ByRef " : "") + TypeName(parameter.type);
    }
    return "(" + text + ")";
}

// Prints a member on one line, for example `5 property Item(index: short): BSTR`. An event has no
// result type to print.
void Describe(std::ostream& out, const Member& member, bool isEvent) {
    const bool isProperty = !isEvent && member.kind == Member::Kind::Property;
    out << "    " << member.id << (isEvent ? " event " : isProperty ? " property " : " method ") << member.name;
    // Methods and events show their brackets even when empty; a property shows them only when it
    // takes parameters.
    if (!isProperty || !member.parameters.empty()) out << Parameters(member);
    if (!isEvent) out << ": " << TypeName(member.type);
    out << Flags(member, isEvent);
    if (member.helpContext != 0) out << " help " << member.helpContext;
    out << '\n';
}

void Describe(std::ostream& out, std::string_view what, const InterfaceInfo& interface, bool isEvent) {
    out << "  " << what << ' ' << interface.name() << ' ' << interface.iid().ToString()
        << (interface.hidden() ? " [hidden]" : "") << '\n';
    for (const Member& member : interface.members()) Describe(out, member, isEvent);
}

/// "(none)" when it is not there.
std::string Registered(const std::vector<Line>& lines, std::string_view key) {
    // Keys are compared without regard to case, and the first match counts.
    const auto found =
        std::ranges::find_if(lines, [&](const Line& line) { return EqualsIgnoreCase(line.key, key); });
    return found == lines.end() ? "(none)" : found->value;
}

// Prints what belongs to the library as a whole; the classes follow from the overload that takes a
// control.
void Describe(std::ostream& out, const TypeLibrary& library) {
    out << "type library " << library.name << ' ' << library.libid.ToString() << ' ' << library.majorVersion << '.'
        << library.minorVersion << " lcid " << library.lcid << '\n';
    out << "  help \"" << library.helpString << "\" file \"" << library.helpFile << "\" context "
        << library.helpContext << '\n';
    for (const ImportedInterface& interface : library.interfaces)
        out << "  interface " << interface.name << ' ' << interface.iid.ToString() << '\n';
    for (const EnumInfo& enumeration : library.enumerations) {
        out << "enum " << enumeration.name << (enumeration.hidden ? " [hidden]" : "");
        if (enumeration.helpContext != 0) out << " help " << enumeration.helpContext;
        out << '\n';
        for (const EnumConstant& constant : enumeration.constants)
            out << "    " << constant.value << ' ' << constant.name << '\n';
    }
}

// Joins what the control says of itself with what was registered under its class id, so that both
// sides stand together in the listing.
void Describe(std::ostream& out, const std::vector<Line>& lines, IUnknown& control) {
    const Ref<IProvideClassInfo> provider = Query<IProvideClassInfo>(&control);
    const CoClassInfo& info = provider->GetClassInfo();
    const std::string key = "CLSID\\" + info.clsid.ToString();
    out << "class " << info.name << ' ' << info.clsid.ToString() << '\n';
    out << "  ProgID " << Registered(lines, key + "\\ProgID") << '\n';
    // The status is registered as a decimal number and printed in hexadecimal: 131473 becomes
    // 0x20191. The stream must go back to decimal for the ids that follow. If the key is absent,
    // stoul throws on "(none)" and the run ends with an error.
    out << "  status 0x" << std::hex << std::stoul(Registered(lines, key + "\\MiscStatus")) << std::dec << '\n';
    if (info.helpContext != 0) out << "  help " << info.helpContext << '\n';
    // A control that does not offer this interface is listed without pages. Each page is created
    // just to ask for its title.
    const auto pages = Query<ISpecifyPropertyPages>(&control);
    for (const CLSID& page : pages ? pages->GetPages() : std::vector<CLSID>{})
        out << "  page " << page.ToString() << " \"" << CreatePropertyPage(page)->GetPageInfo().title << "\"\n";
    Describe(out, "dispatch", info.dispatch, false);
    Describe(out, "events", info.events, true);
}

// The steps depend on each other: registering writes the lines, the lines name the classes, and
// only then can controls be created and asked for their descriptions.
void DescribeLibrary(std::ostream& out, const std::filesystem::path& home, const std::filesystem::path& file) {
    const HRESULT registered = CoLoadLibrary(file.native()).GetProcAddress<DllFunction>("DllRegisterServer")();
    if (FAILED(registered)) throw OleError{registered, "The library could not register itself"};
    const std::vector<Line> lines = RegisteredLines(home, file);
    // The controls stay referenced until the listing is complete, and are released when this
    // function returns.
    std::vector<Ref<IUnknown>> controls;
    for (const CLSID& clsid : ControlClasses(lines)) controls.push_back(CoCreateInstance(clsid));
    if (controls.empty()) throw OleError{E_FAIL, "The library registers no control"};
    // The description of the library comes from the first control alone, so there must be at least
    // one.
    Describe(out, Query<IProvideClassInfo>(controls.front())->GetContainingTypeLib());
    for (const Ref<IUnknown>& control : controls) Describe(out, lines, *control);
    out << "registration\n";
    for (const Line& line : lines)
        out << "    " << line.key << (line.value.empty() ? " =" : " = ") << line.value << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: describe_library FILE\n";
        return 2;
    }
    try {
        // The directory comes first because registration is read back from REG.DAT in it, and it
        // has to outlast the whole description.
        const WindowsDirectory home;
        // The listing is collected before it is printed, so a failure halfway leaves nothing on
        // the standard output that could pass for a complete one.
        std::ostringstream listing;
        // A bare file name has no parent folder, and RegisteredLines needs one to replace, so the
        // path is made absolute.
        DescribeLibrary(listing, home.path(), std::filesystem::absolute(argv[1]));
        // By now the controls are released, so the library can be unloaded while the directory
        // still exists.
        CoFreeUnusedLibraries();
        std::cout << listing.str();
        return 0;
    } catch (const std::exception& error) {
        // Failures end with 1, a wrong command line with 2, so a calling script can tell them
        // apart.
        std::cerr << "describe_library: " << error.what() << '\n';
        return 1;
    }
}
