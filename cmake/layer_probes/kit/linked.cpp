#include "kit/probe_linked.h"
