#pragma once
// A right click in one of a window's help regions opens the region's topic
// of the program's help file as a pop-up.

#include "kit/help_regions.h"

class CWnd;

void OpenRegionHelp(CWnd* window, const CHelpRegions& regions, CPoint point);
