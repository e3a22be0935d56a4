#include "main/Form1.h"
