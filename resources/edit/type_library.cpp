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

        Hidden("enumFCDate", {"_KO_DO_WININI", "_KO_DO_MDY", "_KO_DO_DMY", "_KO_DO_YMD"}),
        Public("MXDateCtrlC", {"MX_WININI", "MX_MDY", "MX_DMY", "MX_YMD"}),
        Hidden("enumFmtDay", {"_QRT_FMT_DAY_NONE", "_QRT_FMT_DAY_NO_LZ", "_QRT_FMT_DAY_LZ"}),
        Public("FmtDayC", {"MX_NONE", "MX_NOLEADZERO", "MX_LEADZERO"}),
        Hidden("enumFmtMonth", {"_QRT_FMT_MONTH_NONE", "_QRT_FMT_MONTH_NO_LZ", "_QRT_FMT_MONTH_LZ",
                                "_QRT_FMT_MONTH_SHORT", "_QRT_FMT_MONTH_LONG"}),
        Public("FmtMonthC", {"MX_NONE", "MX_NOLEADZERO", "MX_LEADZERO", "MX_ABBREVIATE", "MX_FULLMONTH"}),
        Hidden("enumFmtYear", {"_QRT_FMT_YEAR_NONE", "_QRT_FMT_YEAR_TWO", "_QRT_FMT_YEAR_FOUR"}),
        Public("FmtYearC", {"MX_NONE", "MX_TWODIGIT", "MX_FOURDIGIT"}),
        Hidden("enumDT", {"_DT_VISUALBASIC", "_DT_MIREVANE"}),
        Public("MXDateTypeC", {"MX_VISUALBASIC", "MX_MIREVANE"}),
        {"MXDateConstants",
         {{"mxDateMin", -29219}, {"mxDateMax", 31368}, {"mxDateBlank", -32767}, {"mxDateError", -32768}}},

        Hidden("enumFmtHours", {"_HR_WININI", "_HR_12", "_HR_24"}),
        Public("HourC", {"MX_WININI", "MX_12HR", "MX_24HR"}),
        Hidden("enumFmtSeconds", {"_SEC_SHOW", "_SEC_NONE"}),
        Public("SecondC", {"MX_SHOWSEC", "MX_NOSEC"}),
        Hidden("enumFmtLeadingZero", {"_LZ_WININI", "_LZ_NONE", "_LZ_SHOW"}),
        Public("LeadZeroC", {"MX_WININI", "MX_NOLEADZERO", "MX_LEADZERO"}),
        {"MXTimeConstants",
         {{"mxTimeMin", 0}, {"mxTimeMax", 86399}, {"mxTimeBlank", -1}, {"mxNoon", 43200}, {"mxMidnight", 0}}},

        Hidden("enumLB", {"_LB_NONE", "_LB_NORMAL", "_LB_TEXTURE"}),
        Public("BackStyleC", {"MX_TRANSPARENTBACK", "MX_NORMALBACK", "MX_TEXTUREBACK"}),
        Hidden("enumCT", {"_CT_NONE", "_CT_INSET", "_CT_RAISED"}),
        Public("ChiselC", {"MX_NONE", "MX_INSET", "MX_RAISED"}),
        Hidden("enumLS", {"_LS_LABEL", "_LS_HORZBUMP", "_LS_VERTBUMP"}),
        Public("LabelStyleC", {"MX_SHOWLABEL", "MX_HORZBUMP", "MX_VERTBUMP"}),
        Hidden("enumFCTL", {"_MX_FCTL_WININI", "_MX_FCTL_USER"}),
        Public("FmtControlC", {"MX_WININI", "MX_USER"}),
        Hidden("enumFCTL_CUR", {"_MX_NF_NC_WININI", "_MX_NF_NC_SCNS", "_MX_NF_NC_SCN", "_MX_NF_NC_CSN",
                                "_MX_NF_NC_CNS", "_MX_NF_NC_SNCS", "_MX_NF_NC_SNC", "_MX_NF_NC_NSC",
                                "_MX_NF_NC_NCS", "_MX_NF_NC_SNPC", "_MX_NF_NC_SCPN", "_MX_NF_NC_NPCS"}),
        Public("CurCtrlC", {"MX_WININI", "MX_SCNS", "MX_SCN", "MX_CSN", "MX_CNS", "MX_SNCS", "MX_SNC", "MX_NSC",
                            "MX_NCS", "MX_SNPC", "MX_SCPN", "MX_NPCS"}),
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
