#include "grammar/LatVerb.h"
