#pragma once

#include <unordered_map>

#include "platform/framework/holders.h"
#include "platform/ole/storage.h"

/// Moves a control's properties to or from storage, so that one function serves for loading, saving and resetting.
/// Saving writes every property. Loading goes by name, and an entry that is absent or unreadable takes its default.
class PropExchange {
public:
    virtual ~PropExchange() = default;

    bool IsLoading() const { return m_loading; }
    /// Whether the set being loaded was written by the older generation of the control.
    virtual bool IsConverting() const { return false; }

    /// The major number is in the high word.
    static constexpr uint32_t Version(int major, int minor) { return MAKELONG(minor, major); }
    void ExchangeVersion(uint32_t current);
    /// That of the set being loaded; else the current one.
    uint32_t GetVersion() const { return m_version; }

    /// Without a default, an absent entry leaves the member alone. Answers whether the entry was there, or was
    /// written.
    template <class T>
    bool Exchange(std::string_view name, T& member) {
        return Transfer(name, member, nullptr);
    }

    template <class T>
    bool Exchange(std::string_view name, T& member, const std::type_identity_t<T>& defaultValue) {
        const Variant fallback = ToStored(defaultValue);
        const bool present = Transfer(name, member, &fallback);
        if (m_loading && !present) member = defaultValue;
        return present;
    }

    void Exchange(std::string_view name, FontHolder& font, const FONTDESC& defaultValue = {});
    /// A picture that cannot be read becomes the empty picture.
    void Exchange(std::string_view name, PictureHolder& picture);

    /// Reads the separate font entries of an older set.
    void ConvertOlderFont(FontHolder& font);

protected:
    explicit PropExchange(bool loading) : m_loading(loading) {}

    /// Saving, writes the value. Loading, replaces it by the stored one, which should be of the same type.
    /// Blocks, fonts and pictures come without a default.
    virtual bool ExchangeProp(std::string_view name, Variant& value, const Variant* defaultValue) = 0;

private:
    template <class T>
    static Variant ToStored(const T& value) {
        // A BOOL that is neither 0 nor 1 is kept as the integer that it is.
        if constexpr (std::same_as<T, BOOL>) {
            if (value != FALSE && value != TRUE) return static_cast<int16_t>(value);
        }
        return value;
    }

    template <class T>
    bool Transfer(std::string_view name, T& member, const Variant* defaultValue) {
        Variant value = ToStored(member);
        if (!ExchangeProp(name, value, defaultValue)) return false;
        if (!m_loading) return true;
        std::optional<T> loaded = value.TryAs<T>();
        if (!loaded) loaded = NearestNumber<T>(value);
        if (loaded) member = std::move(*loaded);
        return loaded.has_value();
    }

    /// A stored number too large for a numeric member gives the nearest one that the member holds: stored forms are
    /// edited by hand too.
    template <class T>
    static std::optional<T> NearestNumber(const Variant& value) {
        if constexpr (std::is_enum_v<T>) {
            const auto number = NearestNumber<std::underlying_type_t<T>>(value);
            return number ? std::optional{static_cast<T>(*number)} : std::nullopt;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool> && sizeof(T) < sizeof(int64_t)) {
            const std::optional<double> number = value.TryAs<double>();
            if (number && !std::isnan(*number)) return Saturate<T>(*number);
        } else if constexpr (std::floating_point<T>) {
            constexpr double kGreatest = std::numeric_limits<T>::max();
            const std::optional<double> number = value.TryAs<double>();
            if (number && !std::isnan(*number)) return static_cast<T>(std::clamp(*number, -kGreatest, kGreatest));
        }
        return std::nullopt;
    }

    bool m_loading;
    uint32_t m_version = 0;
};

/// Loads from a property set; from an empty one, that is a reset.
class LoadingExchange : public PropExchange {
public:
    explicit LoadingExchange(const PropertySet& properties);

    bool IsConverting() const override { return m_properties.older; }

private:
    bool ExchangeProp(std::string_view name, Variant& value, const Variant* defaultValue) override;

    const PropertySet& m_properties;
    /// The first entry of each name, by the name in small letters: a set of any size is loaded in one pass over it,
    /// so that a damaged or hostile one cannot hold a load up.
    std::unordered_map<std::string, const Variant*> m_byName;
};

class SavingExchange : public PropExchange {
public:
    explicit SavingExchange(PropertySet& properties) : PropExchange(false), m_properties(properties) {}

private:
    bool ExchangeProp(std::string_view name, Variant& value, const Variant* defaultValue) override;

    PropertySet& m_properties;
};

/// The string in an older block: after the block's size, a 16-bit length and the characters. Cut to the block.
std::string OlderString(ByteView block);
