#include "data/PersonFiles.h"
