#include "foundation/TextFile.h"
