#include "foundation/ProgramWindows.h"
