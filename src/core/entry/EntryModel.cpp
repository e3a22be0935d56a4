#include "entry/EntryModel.h"
