#include "shell/probe_inline.h"
