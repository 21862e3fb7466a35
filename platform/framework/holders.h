#pragma once

#include "platform/ole/connection.h"
#include "platform/ole/font.h"
#include "platform/ole/picture.h"

/// A control's font property. It always has a font object, which is its own.
class FontHolder {
public:
    /// `changed` runs after every change, whoever made it.
    explicit FontHolder(std::function<void()> changed = {});
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;
    ~FontHolder();

    const Ref<IFont>& object() const { return m_font; }
    const FONTDESC& description() const { return m_font->GetDescription(); }
    HFONT handle() const { return m_font->GetHandle(); }

    void SetDescription(const FONTDESC& description);
    /// Becomes like the other font, or without one like `otherwise`.
    void SetFont(const Ref<IFont>& other, const FONTDESC& otherwise = {});

    /// Whether the change under way was made through this holder rather than through the font object.
    bool changingItself() const { return m_changingItself; }

private:
    Ref<IFont> m_font = OleCreateFontIndirect({});
    Connection m_connection;
    bool m_changingItself = false;
};

/// A control's picture property; uninitialised until it is given a picture, if only an empty one.
class PictureHolder {
public:
    PictureHolder() = default;
    explicit PictureHolder(Ref<IPicture> picture) : m_picture(std::move(picture)) {}

    const Ref<IPicture>& object() const { return m_picture; }
    PictureType type() const { return m_picture ? m_picture->GetType() : PICTYPE_UNINITIALIZED; }
    bool holdsPicture() const { return type() > PICTYPE_NONE; }
    HICON icon() const { return m_picture ? m_picture->GetIcon() : HICON{}; }

    void SetPicture(Ref<IPicture> picture) { m_picture = std::move(picture); }
    void CreateEmpty() { m_picture = OleLoadPicture({}); }

private:
    Ref<IPicture> m_picture;
};
