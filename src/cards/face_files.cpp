// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_files.h"

namespace tabrill::cardart {

// Builds the bitmap names shared by the code that writes the pictures and the code that reads them
// back.
std::string FaceFileName(int index) {
  return std::string("card") + (index < 10 ? "0" : "") + std::to_string(index) + ".bmp";
}

std::string IconFileName() {
  return "icon.bmp";
}

// Size 64 takes the plain name, as the forge writes it without a number.
std::string IconFileName(int art_size) {
  return art_size == 64 ? IconFileName() : "icon" + std::to_string(art_size) + ".bmp";
}

}  // namespace tabrill::cardart
