// A layer check: the program, seen from a root that must not hold it.
#include "app/AppSettings.h"
