#include "kit/probe_generated.h"
