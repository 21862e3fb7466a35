#include "platform/framework/holders.h"

#include "platform/kernel/scoped_value.h"

namespace {

class FontListener : public Object<IPropertyNotifySink> {
public:
    explicit FontListener(std::function<void()> changed) : m_changed(std::move(changed)) {}

    void OnChanged(DISPID) override { m_changed(); }
    HRESULT OnRequestEdit(DISPID) override { return S_OK; }

private:
    std::function<void()> m_changed;
};

}  // namespace

FontHolder::FontHolder(std::function<void()> changed) {
    if (changed)
        m_connection.Connect(m_font.get(), IPropertyNotifySink::kIid, *Make<FontListener>(std::move(changed)));
}

FontHolder::~FontHolder() = default;

void FontHolder::SetDescription(const FONTDESC& description) {
    const ScopedValue changing{m_changingItself, true};
    m_font->SetDescription(description);
}

void FontHolder::SetFont(const Ref<IFont>& other, const FONTDESC& otherwise) {
    SetDescription(other ? other->GetDescription() : otherwise);
}
