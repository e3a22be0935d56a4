#include "stats/DisplayOptions.h"
