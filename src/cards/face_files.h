#pragma once

#include <string>

namespace tabrill::cardart {

// "card07.bmp": the file, and the resource, that holds the face with that picture index.
std::string FaceFileName(int index);
std::string IconFileName();

}  // namespace tabrill::cardart
