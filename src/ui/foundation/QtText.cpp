#include "foundation/QtText.h"
