// A device context for measuring text outside a paint pass: the window's client context, or a
// memory context when there is no window yet. Released with the object.
#pragma once

#include "afx/dc.h"
#include "win/types.h"

class ScopedMeasureDC : public CDC {
public:
    explicit ScopedMeasureDC(HWND hwnd);
    ScopedMeasureDC(const ScopedMeasureDC&) = delete;
    ScopedMeasureDC& operator=(const ScopedMeasureDC&) = delete;
    ~ScopedMeasureDC() override;

private:
    HWND hwnd_;
};
