#include "foundation/Fonts.h"
