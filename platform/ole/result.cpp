/*
 * Turns errors from one form into another at the borders of OLE calls: a result code into text,
 * the exception being handled into an EXCEPINFO, and a failed result back into an OleError.
 * DescribeCurrentException and ThrowIfFailed are counterparts, so a code and its description can
 * cross a call that reports by HRESULT.
 */
#include "platform/ole/result.h"

#include <stdexcept>

#include "platform/kernel/diagnostics.h"

std::string_view DescribeResult(HRESULT code) {
    switch (code) {
        case E_OUTOFMEMORY: return "Out of memory";
        case E_INVALIDARG: return "Invalid argument";
        case E_NOINTERFACE: return "No such interface";
        case DISP_E_MEMBERNOTFOUND: return "Member not found";
        case DISP_E_TYPEMISMATCH: return "Type mismatch";
        case DISP_E_OVERFLOW: return "Overflow";
        case DISP_E_BADPARAMCOUNT: return "Wrong number of arguments";
        case CLASS_E_CLASSNOTAVAILABLE: return "The library does not have this class";
        case SELFREG_E_TYPELIB: return "The type library could not be registered";
        case SELFREG_E_CLASS: return "The classes could not be registered";
        case CTL_E_INVALIDPROPERTYVALUE: return "Invalid property value";
        case CTL_E_INVALIDPROPERTYARRAYINDEX: return "Invalid property array index";
        case CTL_E_SETNOTSUPPORTED: return "Property is read-only";
        case CTL_E_SETNOTPERMITTED: return "Property cannot be set";
        case CTL_E_GETNOTSUPPORTED: return "Property is write-only";
        case CTL_E_INVALIDPICTURE: return "Invalid picture";
        default: return "The operation failed";
    }
}

OleError::~OleError() = default;

EXCEPINFO DescribeCurrentException() {
    try {
        // Rethrows the exception being handled to sort it by type. This works only during a catch
        // block; elsewhere a bare throw ends the program.
        throw;
    } catch (const OleError& error) {
        return error.info();
    } catch (const std::bad_alloc&) {
        return OleError{E_OUTOFMEMORY}.info();
    } catch (const std::runtime_error& error) {
        return {E_FAIL, error.what()};
    } catch (const std::exception& error) {
        // A mistake of the program's own, such as a bad index, which a window procedure has nobody to tell of.
        ReportMisuse(error.what());
        return {E_FAIL, error.what()};
    }
}

void ThrowIfFailed(HRESULT result, const EXCEPINFO& error) {
    // The callee's own code and text replace the generic DISP_E_EXCEPTION. If it filled in no
    // code, the next line throws DISP_E_EXCEPTION itself.
    if (result == DISP_E_EXCEPTION && error.scode != S_OK) throw OleError{error.scode, error.description};
    if (FAILED(result)) throw OleError{result};
}
