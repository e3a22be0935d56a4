#include "foundation/WaitCursor.h"
