#include "platform/ole/cursor.h"
#include "resources/cmdbutton/resources.h"

namespace {

using Names = std::initializer_list<std::string_view>;

/// The type of a property.
EnumInfo hidden(std::string_view name, Names constants) {
    return {name, CountedFromZero(constants), true};
}

/// The same values, for programmers.
EnumInfo published(std::string_view name, uint32_t helpContext, Names constants) {
    return {name, CountedFromZero(constants), false, helpContext};
}

EnumInfo MousePointerType() {
    EnumInfo type =
        hidden("enumMP", {"_MX_MP_DEFAULT", "_MX_MP_ARROW", "_MX_MP_CROSS", "_MX_MP_IBEAM", "_MX_MP_ICON",
                          "_MX_MP_SIZE", "_MX_MP_SIZENESW", "_MX_MP_SIZENS", "_MX_MP_SIZENWSE", "_MX_MP_SIZEEW",
                          "_MX_MP_UPARROW", "_MX_MP_HOURGLASS", "_MX_MP_NODROP", "_MX_MP_APPSTARTING",
                          "_MP_ARROWANDQUESTION", "_MX_MP_SIZEALL"});
    type.constants.push_back({"_MX_MP_CUSTOM", 99});
    return type;
}

std::vector<EnumInfo> Enumerations() {
    return {
        hidden("enumAP", {"_MX_AP_FLAT", "_MX_AP_3D"}),
        hidden("enumClrSource", {"_MX_CLR_CUSTOM", "_MX_CLR_SYSTEM"}),
        hidden("enumBtnState", {"_MX_BS_DOWN", "_MX_BS_UP"}),
        published("ButtonStateC", 3005, {"MX_DOWN", "MX_UP"}),
        hidden("enumCapPos", {"_MX_CP_TOP", "_MX_CP_BOTTOM", "_MX_CP_LEFT", "_MX_CP_RIGHT", "_MX_CP_OVERLAID"}),
        published("CaptionPositionC", 3008,
                  {"MX_CAPTOP", "MX_CAPBOTTOM", "MX_CAPLEFT", "MX_CAPRIGHT", "MX_CAPOVERLAID"}),
        hidden("enumBS", {"_MX_BST_NONE", "_MX_BST_ROUNDED", "_MX_BST_SQUARE"}),
        published("BtnBorderStyleC", 3001, {"MX_NONE", "MX_ROUNDED", "MX_SQUARE"}),
        hidden("enumDataMethod",
               {"_MX_DV_NONE", "_MX_DV_ADDNEW", "_MX_DV_DELETE", "_MX_DV_UPDATE", "_MX_DV_BOOKMARK",
                "_MX_DV_MOVEFIRST", "_MX_DV_MOVELAST", "_MX_DV_MOVENEXT", "_MX_DV_MOVEPREV"}),
        published("DataMethodC", 3017,
                  {"MX_NONE", "MX_ADDNEW", "MX_DELETE", "MX_UPDATE", "MX_BOOKMARK", "MX_MOVEFIRST", "MX_MOVELAST",
                   "MX_MOVENEXT", "MX_MOVEPREV"}),
        hidden("enumMultiLine", {"_MX_ML_NONE", "_MX_ML_CENTER", "_MX_ML_LEFT", "_MX_ML_RIGHT"}),
        published("MultiLineC", 3044, {"MX_NONE", "MX_MLCENTER", "MX_MLLEFT", "MX_MLRIGHT"}),
        hidden("enumChiselType", {"_MX_CT_NONE", "_MX_CT_INSET", "_MX_CT_RAISED"}),
        published("ChiselTypeC", 3013, {"MX_NONE", "MX_INSET", "MX_RAISED"}),
        hidden("enumStyle", {"_MX_ST_NORMAL", "_MX_ST_BUTTONBAR"}),
        published("StyleC", 3049, {"MX_COMMAND", "MX_BUTTONBAR"}),
        MousePointerType(),
        published("MousePointerC", 3027,
                  {"MX_DEFAULT", "MX_ARROW", "MX_CROSS", "MX_IBEAM", "MX_ICON", "MX_SIZE", "MX_SIZENESW",
                   "MX_SIZENS", "MX_SIZENWSE", "MX_SIZEEW", "MX_UPARROW", "MX_HOURGLASS", "MX_NODROP",
                   "MX_APPSTARTING", "MX_ARROWANDQUESTION", "MX_SIZEALL", "MX_CUSTOM"}),
    };
}

}  // namespace

TypeLibrary ButtonTypeLibrary(const GUID& libid) {
    constexpr uint32_t kAmericanEnglish = 0x409;
    return {
        .name = "MXCmdLib",
        .libid = libid,
        .helpString = "Mirevane Command Button Control",
        .helpFile = "MXCmd.hlp",
        .helpContext = 1,
        .lcid = kAmericanEnglish,
        .enumerations = Enumerations(),
        .interfaces = {{ICursor::kTypeName, ICursor::kIid}},
    };
}
