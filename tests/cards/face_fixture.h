// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "pixel_map.h"

namespace tabrill::testing {

// The source art the faces were built from.
const cardart::ArtBook& Art();

// The bytes of an embedded bitmap, and a face as the picture set hands it out, at scale 1.
QByteArray ResourceBytes(const QString& name);
QImage FaceImage(int index);

// The palette index of a pixel of a face, -1 for a colour outside the 16.
int PaletteAt(const QImage& image, int x, int y);

// How many places of a piece differ from the face, with the piece's top left at (x, y), '#'
// cells expected in ink, '.' cells in white when clear_is_white, and turned by 180 degrees.
int Mismatches(const QImage& face, const cardart::PixelMap& piece, int x, int y, int ink,
               bool turned, bool clear_is_white);

// How many separate patches of the colour lie within the rectangle (4-connected).
int Patches(const QImage& face, int colour, int x, int y, int w, int h);

}  // namespace tabrill::testing
