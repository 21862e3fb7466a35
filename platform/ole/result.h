#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>

/// The 16-bit platform's result codes.
using HRESULT = uint32_t;

constexpr bool FAILED(HRESULT result) {
    return (result & 0x80000000) != 0;
}
constexpr bool SUCCEEDED(HRESULT result) {
    return !FAILED(result);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_OUTOFMEMORY = 0x80000002;
constexpr HRESULT E_INVALIDARG = 0x80000003;
constexpr HRESULT E_NOINTERFACE = 0x80000004;
constexpr HRESULT E_FAIL = 0x80000008;
constexpr HRESULT DISP_E_MEMBERNOTFOUND = 0x80020003;
constexpr HRESULT DISP_E_TYPEMISMATCH = 0x80020005;
constexpr HRESULT DISP_E_UNKNOWNNAME = 0x80020006;
constexpr HRESULT DISP_E_EXCEPTION = 0x80020009;
constexpr HRESULT DISP_E_OVERFLOW = 0x8002000A;
constexpr HRESULT DISP_E_BADPARAMCOUNT = 0x8002000E;
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = 0x80040111;
constexpr HRESULT REGDB_E_READREGDB = 0x80040150;
constexpr HRESULT REGDB_E_CLASSNOTREG = 0x80040154;
constexpr HRESULT CO_E_CLASSSTRING = 0x800401F3;
constexpr HRESULT CO_E_DLLNOTFOUND = 0x800401F8;
constexpr HRESULT SELFREG_E_TYPELIB = 0x80040200;
constexpr HRESULT SELFREG_E_CLASS = 0x80040201;

constexpr HRESULT kControlErrors = 0x800A0000;
constexpr HRESULT CTL_E_INVALIDPROPERTYVALUE = kControlErrors + 380;
constexpr HRESULT CTL_E_INVALIDPROPERTYARRAYINDEX = kControlErrors + 381;
constexpr HRESULT CTL_E_SETNOTSUPPORTED = kControlErrors + 383;
constexpr HRESULT CTL_E_SETNOTPERMITTED = kControlErrors + 387;
constexpr HRESULT CTL_E_GETNOTSUPPORTED = kControlErrors + 394;
constexpr HRESULT CTL_E_INVALIDPICTURE = kControlErrors + 481;

/// The system's own words for a code.
std::string_view DescribeResult(HRESULT code);

/// How an error crosses an interface.
struct EXCEPINFO {
    HRESULT scode = S_OK;
    std::string description;
};

/// How an error travels on either side of one.
class OleError : public std::exception {
public:
    explicit OleError(HRESULT code) : OleError(code, DescribeResult(code)) {}
    OleError(HRESULT code, std::string_view description) : m_info{code, std::string{description}} {}
    ~OleError() override;

    HRESULT code() const { return m_info.scode; }
    const EXCEPINFO& info() const { return m_info; }
    const char* what() const noexcept override { return m_info.description.c_str(); }

private:
    EXCEPINFO m_info;
};

/// The code and the description of the exception that is being handled.
EXCEPINFO DescribeCurrentException();

/// Runs the work of an interface method, which no exception may leave. A failure gives its code; or, where the
/// caller wants the description too, DISP_E_EXCEPTION.
HRESULT CatchErrors(auto&& work, EXCEPINFO* error = nullptr) {
    try {
        work();
        return S_OK;
    } catch (const std::exception&) {
        const EXCEPINFO info = DescribeCurrentException();
        if (error) *error = info;
        return error || SUCCEEDED(info.scode) ? DISP_E_EXCEPTION : info.scode;
    }
}

/// Turns the result of an interface method back into an exception.
void ThrowIfFailed(HRESULT result, const EXCEPINFO& error = {});
