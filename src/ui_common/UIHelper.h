#pragma once

// The small operations that nearly every screen uses, each in the header of its subject.

#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"
