#include "resources/checklist/enumerations.h"

namespace {

EnumInfo Public(std::string_view name, std::initializer_list<std::string_view> constants) {
    return {.name = name, .constants = CountedFromZero(constants)};
}

EnumInfo Hidden(std::string_view name, std::initializer_list<std::string_view> constants) {
    return {.name = name, .constants = CountedFromZero(constants), .hidden = true};
}

}  // namespace

std::vector<EnumInfo> ListEnumerations() {
    return {
        Hidden("enumMP", {"_MP_DEFAULT", "_MP_ARROW", "_MP_CROSS", "_MP_IBEAM", "_MP_ICON", "_MP_SIZE",
                          "_MP_SIZENESW", "_MP_SIZENS", "_MP_SIZENWSE", "_MP_SIZEEW", "_MP_UPARROW",
                          "_MP_HOURGLASS", "_MP_NODROP", "_MP_CUSTOM"}),
        Public("MousePointerC",
               {"MX_DEFAULT", "MX_ARROW", "MX_CROSS", "MX_IBEAM", "MX_ICON", "MX_SIZE", "MX_SIZENESW", "MX_SIZENS",
                "MX_SIZENWSE", "MX_SIZEEW", "MX_UPARROW", "MX_HOURGLASS", "MX_NODROP", "MX_CUSTOM"}),
        Hidden("enumBE", {"_MX_BORDEREFFECT_NONE", "_MX_BORDEREFFECT_RAISED", "_MX_BORDEREFFECT_LOWERED",
                          "_MX_BORDEREFFECT_DROPSHADOW", "_MX_BORDEREFFECT_INSET"}),
        Public("BordEffC", {"MX_NONE", "MX_RAISED", "MX_LOWERED", "MX_DROPSHADOW", "MX_INSET"}),
        Hidden("enumBS", {"_MX_BORDERSTYLE_NONE", "_MX_BORDERSTYLE_FIXEDSINGLE"}),
        Public("BordStyC", {"MX_NONE", "MX_FIXEDSINGLE"}),
        Hidden("enumIA", {"_MX_ITEMALIGN_LEFT", "_MX_ITEMALIGN_RIGHT"}),
        Public("IAlignC", {"MX_IALEFT", "MX_IARIGHT"}),
        Hidden("enumA", {"_MX_ALIGN_LEFT", "_MX_ALIGN_RIGHT", "_MX_ALIGN_CENTER"}),
        Public("AlignC", {"MX_LEFT", "MX_RIGHT", "MX_CENTER"}),
    };
}
