#pragma once
// A program's own cursor resources: a picture and its hot spot, drawn by
// code. A program's cursor wins over a numbered cursor the layer draws
// for another program.

#include "platform/ui/wintypes.h"

#include <QImage>
#include <QPoint>

#include <functional>

namespace vyx {
void RegisterCursorResource(UINT id, std::function<QImage()> picture, QPoint hotSpot);
// True when the program registered the cursor `id`.
bool ProgramCursor(UINT id, QImage& picture, QPoint& hotSpot);
} // namespace vyx
