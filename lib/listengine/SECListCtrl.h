// The list control: the window variant of the engine made concrete, with its run-time class and
// the message map of its handlers.
#pragma once

#include "listengine/SECListBase.h"

class SECListCtrl : public SECListBaseC {
    DECLARE_DYNAMIC(SECListCtrl)
    DECLARE_MESSAGE_MAP()

public:
    SECListCtrl() = default;
    ~SECListCtrl() override;
};
