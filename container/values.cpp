// The values of a script that stand for something in the container: objects and windows.

#include <filesystem>

#include "container/container.h"
#include "container/files.h"
#include "container/script/literals.h"
#include "platform/ole/font.h"
#include "platform/ole/picture.h"

// The order decides: a literal wins over everything else, and a word with neither prefix is taken
// as the name of something in the sources.
Variant Container::Evaluate(const Token& token) {
    if (const std::optional<Variant> literal = ParseLiteral(token)) return *literal;
    if (token.word == kPicturePrefix) return LoadPicture(token);
    if (token.word.starts_with(kBookmarkPrefix))
        return m_sources.TakeBookmark(token.word.substr(kBookmarkPrefix.size()));
    return m_sources.Get(token.word);
}

Variant Container::LoadPicture(const Token& token) {
    const std::string path = PathOf(token.utf8);
    // On failure file_size returns the largest uintmax_t, which would pass for an oversized file.
    // Testing the error as well leaves a missing file to ReadFileOrThrow.
    if (std::error_code error; std::filesystem::file_size(path, error) > kLargestPictureFile && !error)
        throw OleError{CTL_E_INVALIDPICTURE};  // before it fills the memory
    const std::string file = ReadFileOrThrow(path);
    if (file.empty()) throw OleError{CTL_E_INVALIDPICTURE};
    const Ref<IPicture> picture = OleLoadPicture(AsBytes(file));
    // Keyed by the picture's saved bytes, not by the object, so FormatObject can name another
    // object with the same contents. Of two files that save alike, the one loaded last gives the
    // name.
    m_pictureFiles[picture->SaveAsFile()] = token.text.value_or("");
    return picture;
}

std::string Container::Format(const Variant& value) const {
    if (value.type() == VT_HANDLE) return NameOf(value.As<HWND>());
    if (value.type() == VT_DISPATCH) return FormatObject(value.As<Ref<IUnknown>>());
    // Bytes that no source knows as a bookmark are printed as a plain literal.
    const std::string source = value.type() == VT_BYTES ? m_sources.NameOf(value.As<Bytes>()) : "";
    return source.empty() ? FormatLiteral(value) : std::string{kBookmarkPrefix} + source;
}

std::string Container::FormatObject(const Ref<IUnknown>& object) const {
    if (std::string source = m_sources.NameOf(object); !source.empty()) return source;
    if (const auto font = Query<IFont>(object)) return Quote(font->GetDescription().name);
    // An empty picture falls through to "nothing"; one that was not loaded by LoadPicture prints
    // with an empty file name.
    if (const auto picture = Query<IPicture>(object); picture && picture->GetType() != PICTYPE_NONE) {
        const auto file = m_pictureFiles.find(picture->SaveAsFile());
        return std::string{kPicturePrefix} + Quote(file != m_pictureFiles.end() ? file->second : "");
    }
    return "nothing";
}

std::string Container::NameOf(HWND hwnd) const {
    if (const Ref<Site> site = m_form.SiteOf(hwnd)) return site->name();
    // A live window that belongs to no site goes by the form's name.
    return IsWindow(hwnd) ? std::string{Form::kName} : "nothing";
}
