#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <vector>

struct KxTextFragment;

// A long run is drawn in pieces that start at fixed units, every kxTextPieceUnits from the run's
// start: a keystroke at the end of a long field changes the text of the last piece only, and the
// painter keeps the pixels of the others' text from the paint before.
constexpr int kxTextPieceUnits = 8;
// Shorter runs are drawn whole.
constexpr int kxShortestPiecedRun = 24;

struct KxTextPiece {
  int from = 0;
  int to = 0;
  // The layout rectangle that puts the piece's glyphs where drawing the whole run puts them.
  KxRectF rect;
};

// The pieces covering units [from, to) of the run laid out at `at`, the first starting at or
// before from. Surrogate pairs stay whole.
std::vector<KxTextPiece> kxTextPieces(const KxTextFragment& fragment, const KxRectF& at, int from,
                                      int to);
