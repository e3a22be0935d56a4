#include "foundation/DateTime.h"
