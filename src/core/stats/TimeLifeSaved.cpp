#include "stats/TimeLifeSaved.h"
