#include "foundation/Twips.h"
