#include "data/PersonTable.h"
