#include "foundation/QtUiServices.h"
