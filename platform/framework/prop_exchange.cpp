#include "platform/framework/prop_exchange.h"

#include "platform/kernel/ansi.h"

namespace {

/// An older block starts with its size.
constexpr size_t kOlderData = 4;

template <class T>
std::optional<Variant> OlderNumber(ByteView block) {
    const std::optional<T> number = ReadAt<T>(block, kOlderData);
    return number ? std::optional<Variant>{*number} : std::nullopt;
}

std::optional<Variant> FromOlderBlock(const Bytes& block, VARTYPE wanted) {
    switch (wanted) {
        case VT_BOOL:
            return block.size() >= kOlderData + 2 ? std::optional<Variant>{ReadAt<int16_t>(block, kOlderData) != 0}
                                                  : std::nullopt;
        case VT_I2: return OlderNumber<int16_t>(block);
        case VT_I4: return OlderNumber<int32_t>(block);
        case VT_R4: return OlderNumber<float>(block);
        case VT_R8: return OlderNumber<double>(block);
        case VT_CY: return OlderNumber<CY>(block);
        case VT_BSTR: return OlderString(block);
        default: return block;
    }
}

}  // namespace

void PropExchange::ExchangeVersion(uint32_t current) {
    m_version = current;
    Exchange("_Version", m_version);
}

void PropExchange::Exchange(std::string_view name, FontHolder& font, const FONTDESC& defaultValue) {
    FONTDESC description = m_loading ? defaultValue : font.description();
    const auto attribute = [&](const char* suffix, auto& field) { Exchange(std::string{name} + suffix, field); };
    attribute(".Name", description.name);
    attribute(".Size", description.size);
    attribute(".Weight", description.weight);
    attribute(".Charset", description.charset);
    attribute(".Italic", description.italic);
    attribute(".Underline", description.underline);
    attribute(".Strikethrough", description.strikethrough);
    if (m_loading) font.SetDescription(description);
}

void PropExchange::Exchange(std::string_view name, PictureHolder& picture) {
    Bytes file = !m_loading && picture.object() ? picture.object()->SaveAsFile() : Bytes{};
    Exchange(name, file);
    if (!m_loading) return;
    const ByteView contents = Slice(file, IsConverting() ? kOlderData : 0);
    picture.SetPicture({});
    if (!contents.empty() && FAILED(CatchErrors([&] { picture.SetPicture(OleLoadPicture(contents)); })))
        picture.CreateEmpty();
}

void PropExchange::ConvertOlderFont(FontHolder& font) {
    FONTDESC description = font.description();
    Exchange("FontName", description.name);
    if (float points = 0; Exchange("FontSize", points)) description.SetPoints(points);
    if (bool bold = false; Exchange("FontBold", bold)) description.SetBold(bold);
    Exchange("FontItalic", description.italic);
    Exchange("FontUnderline", description.underline);
    Exchange("FontStrikethru", description.strikethrough);
    font.SetDescription(description);
}

LoadingExchange::LoadingExchange(const PropertySet& properties) : PropExchange(true), m_properties(properties) {
    for (const PropertySet::Entry& entry : properties.entries)
        m_byName.try_emplace(FoldCase(entry.name), &entry.value);
}

bool LoadingExchange::ExchangeProp(std::string_view name, Variant& value, const Variant*) {
    const auto found = m_byName.find(FoldCase(name));
    if (found == m_byName.end()) return false;
    const Variant* stored = found->second;
    const std::optional<Variant> loaded =
        IsConverting() && stored->type() == VT_BYTES ? FromOlderBlock(stored->As<Bytes>(), value.type()) : *stored;
    if (!loaded) return false;
    value = loaded->type() == VT_BSTR ? Variant{UpToNul(loaded->As<std::string>())} : *loaded;
    return true;
}

bool SavingExchange::ExchangeProp(std::string_view name, Variant& value, const Variant*) {
    m_properties.Set(name, value);
    return true;
}

std::string OlderString(ByteView block) {
    const size_t length = ReadAt<uint16_t>(block, kOlderData).value_or(0);
    return std::string{UpToNul(AsText(Slice(block, kOlderData + sizeof(uint16_t), length)))};
}
