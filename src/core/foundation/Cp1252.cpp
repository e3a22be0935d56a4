#include "foundation/Cp1252.h"
