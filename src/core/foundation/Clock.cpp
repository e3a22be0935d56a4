#include "foundation/Clock.h"
