// One include for the whole platform interface, as the library's sources expect.
#pragma once

#include "win/keys.h"
#include "win/messages.h"
#include "win/strings.h"
#include "win/types.h"
#include "win/user.h"
