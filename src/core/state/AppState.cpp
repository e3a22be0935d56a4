#include "state/AppState.h"
