#include "stats/Statistics.h"
