#include "foundation/LinkLabel.h"
