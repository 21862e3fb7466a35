#include "resources/edit/type_library.h"

#include "platform/ole/cursor.h"

namespace {

// A hidden enumeration types a property and fills the pages' lists; a public one has the same values for programs.

EnumInfo Hidden(std::string_view name, std::initializer_list<std::string_view> constants) {
    return {name, CountedFromZero(constants), true};
}

EnumInfo Public(std::string_view name, std::initializer_list<std::string_view> constants) {
    return {name, CountedFromZero(constants)};
}

std::vector<EnumInfo> Enumerations() {
    return {
        Hidden("enumBS", {"_MX_BS_NONE", "_MX_BS_SINGLE"}),
        Public("BorderStyleC", {"MX_NONE", "MX_FIXEDSINGLE"}),
        Hidden("enumBE", {"_MX_BE_NONE", "_MX_BE_POP", "_MX_BE_DROP"}),
        Public("BorderEffectC", {"MX_NONE", "MX_POP", "MX_DROP"}),
        Hidden("enumDPV", {"_MX_DP_TEXT", "_MX_DP_RAW", "_MX_DP_VALUE"}),
        Public("DataPropertyC", {"MX_TEXT", "MX_RAW", "MX_VALUE"}),
        Hidden("enumJU", {"_MX_JU_LEFT", "_MX_JU_CENTER", "_MX_JU_RIGHT"}),
        Public("JustificationC", {"MX_LEFT", "MX_CENTER", "MX_RIGHT"}),
        Hidden("enumMP", {"_MP_DEFAULT", "_MP_ARROW", "_MP_CROSS", "_MP_IBEAM", "_MP_ICON", "_MP_SIZE",
                          "_MP_SIZENESW", "_MP_SIZENS", "_MP_SIZENWSE", "_MP_SIZEEW", "_MP_UPARROW",
                          "_MP_HOURGLASS", "_MP_NODROP", "_MP_CUSTOM"}),
        Public("MousePointerC",
               {"MX_DEFAULT", "MX_ARROW", "MX_CROSS", "MX_IBEAM", "MX_ICON", "MX_SIZE", "MX_SIZENESW", "MX_SIZENS",
                "MX_SIZENWSE", "MX_SIZEEW", "MX_UPARROW", "MX_HOURGLASS", "MX_NODROP", "MX_CUSTOM"}),
    };
}

}  // namespace

TypeLibrary EditTypeLibrary() {
    return {
        .name = "MXTextLib",
        .libid = "{A5CC20C4-B5F5-11CD-98EC-0020AF234C9D}"_guid,
        .helpString = "Mirevane Enhanced Edit Controls",
        .helpFile = "MXTEXT.HLP",
        .enumerations = Enumerations(),
        .interfaces = {{"ICursor", ICursor::kIid}},
    };
}
