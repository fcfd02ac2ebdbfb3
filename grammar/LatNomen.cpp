#include "grammar/LatNomen.h"
