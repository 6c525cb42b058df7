// The only exceptions in the system: running out of memory and failing to get a resource (a
// window, a device context, a bitmap). They are thrown as pointers to shared objects, so throwing
// never needs memory and catch sites call Delete() whatever the kind.
#pragma once

#include "afx/object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Frees the exception unless it is one of the shared, preallocated ones.
    void Delete();
    virtual BOOL GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext = nullptr) const;

protected:
    explicit CException(bool autoDelete = true) : m_bAutoDelete(autoDelete) {}

private:
    bool m_bAutoDelete;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() : CException(false) {}
    BOOL GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext = nullptr) const override;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() : CException(false) {}
    BOOL GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext = nullptr) const override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
