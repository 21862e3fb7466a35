// Commands that store the form, and that take pictures of it.

#include "container/commands/place.h"
#include "container/display/png.h"
#include "container/files.h"
#include "container/form_file.h"
#include "container/script/literals.h"
#include "platform/gdi/metafile.h"
#include "platform/kernel/byte_stream.h"
#include "platform/user/caret.h"

namespace {

Action Save(Arguments& arguments) {
    return [file = arguments.Utf8("a file")](Container& container) {
        WriteFileOrThrow(container.PathOf(file), FormatFormFile(container.form().Save()));
    };
}

Action Load(Arguments& arguments) {
    return [file = arguments.Utf8("a file")](Container& container) {
        const std::string path = container.PathOf(file);
        try {
            // The file is parsed in full before the form's Load is entered, so a text that cannot
            // be parsed leaves the form as it was. The form keeps its present mode, whichever it
            // was saved in.
            container.form().Load(ParseFormFile(ReadFileOrThrow(path)), container.form().userMode());
        } catch (const SyntaxError& error) {
            // Actions report failure as an OleError, so a syntax error in the file is turned into
            // a file error that carries the path.
            ThrowFileError("load", path, error.what());
        }
    };
}

Action Pixel(Arguments& arguments) {
    return [place = Place{arguments}](Container& container) {
        const POINT point = place.OnScreen(container);
        if (!Framebuffer().bounds().contains(point))
            throw OleError{E_INVALIDARG, "That pixel is not on the screen"};
        // The caret is not part of the framebuffer. Where it stands, the XOR with white inverts
        // the color, and elsewhere the XOR with black changes nothing.
        const COLORREF color = Framebuffer().at(point) ^ (CaretPixels().contains(point) ? kWhite : kBlack);
        // A COLORREF has red in its lowest byte, so the parts are put in the usual order of red,
        // green and blue. The first two characters of the formatted number are dropped.
        container.Print(
            '#' + Hexadecimal(GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color), 6).substr(2));
    };
}

Action Screenshot(Arguments& arguments) {
    return [file = arguments.Utf8("a file")](Container& container) {
        WriteFileOrThrow(container.PathOf(file), EncodePng(ScreenWithCaret()));
    };
}

Action Metafile(Arguments& arguments) {
    const std::string name = arguments.Name("a name");
    return [name, file = arguments.Utf8("a file")](Container& container) {
        const Ref<Site> site = container.form().GetSite(name);
        const SIZE size = site->GetRect().size();
        const MetafileDC metafile{size};
        // The control draws at its own size, wherever it sits on the form. A failure throws before
        // any file is written.
        ThrowIfFailed(site->control<IViewObject>()->Draw(metafile, RECT::Of(size)));
        WriteFileOrThrow(container.PathOf(file), AsText(metafile.ToPlaceableMetafile()));
    };
}

constexpr Command kCommands[]{
    {"save", Save}, {"load", Load}, {"pixel", Pixel}, {"screenshot", Screenshot}, {"metafile", Metafile}};

}  // namespace

std::span<const Command> FileCommands() {
    return kCommands;
}
