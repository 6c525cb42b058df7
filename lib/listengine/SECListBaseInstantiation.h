// Included last by each file of the engine body: instantiates the members it defines for every
// variant of the engine.
#pragma once

#include "listengine/SECListBase.h"

template class SECListBase<CWnd>;
