#include "face_files.h"

namespace tabrill::cardart {

std::string FaceFileName(int index) {
  return std::string("card") + (index < 10 ? "0" : "") + std::to_string(index) + ".bmp";
}

std::string IconFileName() {
  return "icon.bmp";
}

}  // namespace tabrill::cardart
