// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the card faces and the icon from the source art: card00.bmp .. card51.bmp, icon.bmp
// and the small icons icon16.bmp .. icon32.bmp in the output folder.
// Usage: tabrill_card_forge OUTDIR ARTFILE...
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "bmp4.h"
#include "compose.h"
#include "face_files.h"
#include "icon_sizes.h"

namespace {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabrill::cardart;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR ARTFILE...\n", argv[0]);
    return 2;
  }
  try {
    const std::string out_dir = argv[1];
    const ArtBook art = LoadArtFiles(std::vector<std::string>(argv + 2, argv + argc));
    for (int i = 0; i < kCardCount; ++i) {
      WriteFile(out_dir + "/" + FaceFileName(i), EncodeBmp4(ComposeFace(art, i)));
    }
    WriteFile(out_dir + "/" + IconFileName(), EncodeBmp4(ComposeIcon(art)));
    for (int size : SmallIconSizes()) {
      WriteFile(out_dir + "/" + IconFileName(size), EncodeBmp4(ComposeIcon(art, size)));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tabrill_card_forge: %s\n", e.what());
    return 1;
  }
  return 0;
}
