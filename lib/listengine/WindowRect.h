// A window's rectangle in the client coordinates of another window (a child in its parent).
#pragma once

#include "win/user.h"

inline RECT WindowRectInClientOf(HWND window, HWND client) {
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    ScreenToClient(client, &topLeft);
    ScreenToClient(client, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}
