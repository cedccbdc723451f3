#pragma once

// The first frame of a window as its canvas holds it, against the frames kept in
// testing/fixtures/first-frames (a checksum per frame, and a small picture for people). A frame
// drawn at 96 DPI must match its kept checksum pixel for pixel.
//
// With ZELO_FIRST_FRAMES_OUT naming a folder, the tests write each frame there as NAME.bmp with
// its checksum in NAME.txt instead of comparing (tools/first-frame-baselines).

#include "ui/core/paint/KxCanvas.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace firstframes {

// FNV-1a over the size and the premultiplied pixels, top row first.
inline uint64_t checksum(const KxCanvas& canvas) {
  uint64_t hash = 1469598103934665603ull;
  auto add = [&hash](uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  add(uint32_t(canvas.width()));
  add(uint32_t(canvas.height()));
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) add(canvas.pixel(x, y));
  return hash;
}

inline std::string text(const KxCanvas& canvas) {
  char line[64];
  snprintf(line, sizeof(line), "%016llx %dx%d", static_cast<unsigned long long>(checksum(canvas)),
           canvas.width(), canvas.height());
  return line;
}

// The kept line ("checksum WIDTHxHEIGHT") of name; empty when there is none.
inline std::string kept(const std::string& name) {
  FILE* file = fopen("T:\\fixtures\\first-frames\\checksums.txt", "r");
  if (!file) return {};
  char line[256];
  std::string found;
  while (fgets(line, sizeof(line), file)) {
    std::string row(line);
    while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.pop_back();
    if (row.compare(0, name.size() + 1, name + " ") == 0) found = row.substr(name.size() + 1);
  }
  fclose(file);
  return found;
}

// The folder frames are written to, empty when they are compared.
inline std::string outFolder() {
  char folder[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA("ZELO_FIRST_FRAMES_OUT", folder, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::string(folder) : std::string();
}

// The canvas as a top-down 32-bit BMP (straight colours on black, as the screen shows them).
inline bool writeBmp(const std::string& path, const KxCanvas& canvas) {
  const int w = canvas.width(), h = canvas.height();
  std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y) * w + x] = canvas.pixel(x, y) | 0xFF000000u;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof(info);
  info.biWidth = w;
  info.biHeight = -h;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + DWORD(rows.size() * 4);
  FILE* out = fopen(path.c_str(), "wb");
  if (!out) return false;
  fwrite(&file, sizeof(file), 1, out);
  fwrite(&info, sizeof(info), 1, out);
  fwrite(rows.data(), 4, rows.size(), out);
  return fclose(out) == 0;
}

// Empty when the frame matches its kept one (or was written out); otherwise what differs.
inline std::string compare(const std::string& name, const KxCanvas& canvas) {
  const std::string now = text(canvas);
  const std::string folder = outFolder();
  if (!folder.empty()) {
    FILE* sum = fopen((folder + "\\" + name + ".txt").c_str(), "w");
    if (sum) {
      fprintf(sum, "%s %s\n", name.c_str(), now.c_str());
      fclose(sum);
    }
    return writeBmp(folder + "\\" + name + ".bmp", canvas) && sum ? "" : "cannot write " + name;
  }
  const std::string was = kept(name);
  if (was == now) return {};
  return name + ": kept " + (was.empty() ? "nothing" : was) + ", drawn " + now;
}

}  // namespace firstframes
