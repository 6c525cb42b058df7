// Walking message maps along the class chain.
#include "afx/msgmap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The entry array ends at the entry with a null handler, and the null base-map function makes
    // the class-chain walk stop at this map.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

bool CCmdTarget::DispatchEntries(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                                 LRESULT& result) {
    const bool idMatters = message == WM_COMMAND || message == WM_NOTIFY;
    const bool codeMatters = idMatters || message >= WM_REFLECT_BASE;
    // Maps are searched from the object's own class toward its bases. The first handler that
    // returns true ends the search; a handler returning false lets later entries and base maps
    // try.
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->pnRegistered) {
                // Registered-message entries compare against a number fixed only at run time, and
                // they match only in the registered range from 0xC000.
                if (*e->pnRegistered != message || message < 0xC000) continue;
            } else if (e->nMessage != message) {
                continue;
            }
            // Command, notify and reflected messages must match the entry's code; command and
            // notify ids must also fall in its inclusive id range.
            if (codeMatters && e->nCode != code) continue;
            if (idMatters && (id < e->nID || id > e->nLastID)) continue;
            LRESULT r = 0;
            if (e->pfn(this, wParam, lParam, r)) {
                result = r;
                return true;
            }
        }
    }
    return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*) {
    LRESULT result = 0;
    // wParam is packed as a WM_COMMAND would carry it, with the id in the low word and the code in
    // the high word.
    return DispatchEntries(WM_COMMAND, static_cast<UINT>(nCode), nID,
                           MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nCode)), 0, result)
               ? TRUE
               : FALSE;
}
