#include "foundation/DateServices.h"
