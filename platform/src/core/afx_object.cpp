// Run-time class records and the framework's two exceptions.
#include "afx/exceptions.h"
#include "afx/object.h"
#include "win/strings.h"

CObject* CRuntimeClass::CreateObject() const {
    // A class recorded without a factory yields null instead of an object.
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // The walk starts at the class itself, so a class counts as derived from itself, and it ends
    // at the record that has no base.
    for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
        if (c == base) return true;
    return false;
}

CRuntimeClass* CObject::GetThisClass() {
    static CRuntimeClass record{"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
    return &record;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return CObject::GetThisClass();
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    // A null class never matches.
    return runtimeClass && GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

void CException::Delete() {
    // Nothing is freed unless the object is marked for auto-deletion.
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext) const {
    // The base class has no message to give: it empties the help context and the buffer and
    // returns FALSE.
    if (helpContext) *helpContext = 0;
    if (buffer && size) buffer[0] = 0;
    return FALSE;
}

BOOL CMemoryException::GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || !size) return FALSE;
    // lstrcpynW copies at most size - 1 characters and always terminates, so a short buffer gets a
    // cut-off message.
    lstrcpynW(buffer, u"Out of memory.", static_cast<int>(size));
    return TRUE;
}

BOOL CResourceException::GetErrorMessage(LPWSTR buffer, UINT size, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || !size) return FALSE;
    lstrcpynW(buffer, u"A required resource was unavailable.", static_cast<int>(size));
    return TRUE;
}

void AfxThrowMemoryException() {
    // Each throw hands out a pointer to the same function-local object, so reporting a lack of
    // memory needs no allocation.
    static CMemoryException shared;
    throw static_cast<CMemoryException*>(&shared);
}

void AfxThrowResourceException() {
    static CResourceException shared;
    throw static_cast<CResourceException*>(&shared);
}
