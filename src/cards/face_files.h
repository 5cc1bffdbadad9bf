// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrill::cardart {

// "card07.bmp": the file, and the resource, that holds the face with that picture index.
std::string FaceFileName(int index);
// "icon.bmp" for the 64 × 64 program icon, "icon16.bmp" for a small size's own art.
std::string IconFileName();
std::string IconFileName(int art_size);

}  // namespace tabrill::cardart
