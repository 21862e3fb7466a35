/*
 * Declares one registration function for each property page and gathers their results in
 * EditPages.
 */
#pragma once

#include "platform/framework/module.h"

// The library's property pages, each defined beside its tables.

ClassRegistration GeneralPageClass();
ClassRegistration TextPageClass();
ClassRegistration CharactersPageClass();
ClassRegistration DatePageClass();
ClassRegistration DateValuesPageClass();
ClassRegistration TimePageClass();
ClassRegistration TimeValuesPageClass();
ClassRegistration LongPageClass();
ClassRegistration DoublePageClass();
ClassRegistration CurrencyPageClass();
ClassRegistration LabelPageClass();

// Calls every function declared above and returns a new vector each time. A new page has to be
// added here as well as declared, or it is missing from the list.
inline std::vector<ClassRegistration> EditPages() {
    return {GeneralPageClass(),    TextPageClass(),     CharactersPageClass(), DatePageClass(),
            DateValuesPageClass(), TimePageClass(),     TimeValuesPageClass(), LongPageClass(),
            DoublePageClass(),     CurrencyPageClass(), LabelPageClass()};
}
