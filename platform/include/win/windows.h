// One include for the whole platform interface, as the library's sources expect.
#pragma once

#include "win/clipboard.h"
#include "win/colors.h"
#include "win/commctrl.h"
#include "win/draw.h"
#include "win/gdi.h"
#include "win/kernel.h"
#include "win/keys.h"
#include "win/messages.h"
#include "win/modules.h"
#include "win/strings.h"
#include "win/types.h"
#include "win/user.h"
#include "win/uxtheme.h"
