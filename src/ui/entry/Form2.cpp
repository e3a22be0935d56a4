#include "entry/Form2.h"
