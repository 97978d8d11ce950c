#pragma once
// Cartolin's bar pictures as made when the program was built (bar_art),
// for UsePrebuiltBarPictures.

#include "maps/cartolin_resources.h"

#include <cstddef>
#include <iterator>

extern const PrebuiltBarPicture kCartolinBarPictures[];
extern const std::size_t kCartolinBarPictureCount;
