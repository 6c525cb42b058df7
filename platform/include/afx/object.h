// Run-time class records: every framework object can name its class, its schema and its base
// class, answer IsKindOf, and, for classes declared creatable, be constructed from the record.
#pragma once

#include "win/types.h"

class CObject;

// One record per class, built by IMPLEMENT_RUNTIMECLASS; each record links to its base class's
// record through m_pfnGetBaseClass, so following GetBaseClass walks up the hierarchy.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                  // 0xFFFF for classes that are not serialized
    CObject* (*m_pfnCreateObject)(); // null unless dynamically creatable
    // This holds a function rather than the base record itself, so the base's function-local
    // record is created on first call and the order of static initialisation across files does not
    // matter.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // A new object owned by the caller, or null when the class is not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // Null when the record has no base function.
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;
    static CRuntimeClass* GetThisClass();
    // The IMPLEMENT macros override this to return the record of the object's own class, while the
    // static GetThisClass returns the record of the class it is named through.
    virtual CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    // The constructor and copy operations are protected, so CObject exists only as a base of
    // derived classes.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// DECLARE_DYNAMIC leaves the class in a public section. Its `override` requires a base that
// already declares GetRuntimeClass.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

// The same as DECLARE_DYNCREATE; a serial class differs only in the schema given to
// IMPLEMENT_SERIAL.
#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// For example, IMPLEMENT_DYNCREATE(CWnd, CCmdTarget) yields the name "CWnd", sizeof(CWnd), schema
// 0xFFFF, &CWnd::CreateObject and &CCmdTarget::GetThisClass.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                  \
    CRuntimeClass* class_name::GetThisClass() {                                                              \
        static CRuntimeClass record{#class_name, static_cast<int>(sizeof(class_name)), schema, create,       \
                                    &base_class_name::GetThisClass};                                         \
        return &record;                                                                                      \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                     \
        return class_name::GetThisClass();                                                                   \
    }

// With no create function, CRuntimeClass::CreateObject returns null for this class.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The class needs a default constructor; the object comes from plain new, and the caller owns it.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                                \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, &class_name::CreateObject)
