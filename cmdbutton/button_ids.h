#pragma once

#include "platform/ole/type_info.h"

constexpr CLSID CLSID_MXCmdCtrl = "{E2690E20-9719-101B-9306-0020AF234C9D}"_guid;
constexpr IID IID_DMXCmd = "{E2690E21-9719-101B-9306-0020AF234C9D}"_guid;
constexpr IID IID_DMXCmdEvents = "{E2690E22-9719-101B-9306-0020AF234C9D}"_guid;
constexpr GUID LIBID_MXCmdLib = "{E2690E23-9719-101B-9306-0020AF234C9D}"_guid;
constexpr CLSID CLSID_MXCmdPropPage = "{E2690E24-9719-101B-9306-0020AF234C9D}"_guid;

/// The numbers of the button's own members.
namespace dispid {

enum : DISPID {
    kStyle = 1,
    kDataSource,
    kFontName,
    kFontBold,
    kFontItalic,
    kFontUnderline,
    kFontSize,
    kFontStrikethru,
    kPicture,
    kLightColor,
    kShadeColor,
    kBorderColor,
    kBevelWidth,
    kButtonState,
    kToggle,
    kZoomFactor,
    kCaptionPosition,
    kRoundedCorners,
    kBorder,
    kColorSource,
    kValue,
    kSizePicture,
    kMouseFocus,
    kPictureDown,
    kPictureDisabled,
    kDataMethod,
    kMultiLine,
    kChiselColor,
    kChiselText,
    kDisabledColor,
    kToolTip,
    kMousePointer,
    kMouseIcon,
    kHdnHeight,
    kHdnWidth,
    kBookmark,
    kAppearance,
};

constexpr DISPID kQueryMethod = 1;

}  // namespace dispid
