#include "platform/framework/stock_pages/page_factory.h"

#include "platform/framework/stock_pages/stock_page.h"
#include "platform/ole/activation.h"
#include "platform/ole/browsing.h"

Ref<IPropertyPage> CreatePropertyPage(const CLSID& clsid) {
    if (clsid == CLSID_ColorPropPage) return MakeColorPage();
    if (clsid == CLSID_FontPropPage) return MakeFontPage();
    if (clsid == CLSID_PicturePropPage) return MakePicturePage();
    auto page = Query<IPropertyPage>(CoCreateInstance(clsid));
    if (!page) throw OleError{E_NOINTERFACE};
    return page;
}
