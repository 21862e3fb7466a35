/*
 * Declares the control's two property pages, each with its class ID and the rows that it shows.
 */
#pragma once

#include "platform/framework/property_page.h"

/// The General page.
class CMXComboBoxPropPage : public PropertyPage {
public:
    static constexpr CLSID kClsid = "{B7ADE8E2-87A1-101B-874B-0020AF109266}"_guid;
    // Static, because the constructor needs the rows before its base class exists.
    static std::span<const PageRow> Rows();

    CMXComboBoxPropPage();
};

/// The Contents page.
class CMXComboBoxContents : public PropertyPage {
public:
    static constexpr CLSID kClsid = "{8A856A40-7E15-101B-874B-0020AF109266}"_guid;
    static std::span<const PageRow> Rows();

    CMXComboBoxContents();

private:
    void OnLoaded() override;
};
