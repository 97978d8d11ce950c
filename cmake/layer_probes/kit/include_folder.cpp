#include "probe_folder.h"
