#pragma once

#include <cstdint>

// Source-over of premultiplied 0xAARRGGBB pixels onto premultiplied pixels: count pixels of src
// onto dst.
void kxBlendPremultipliedRow(uint32_t* dst, const uint32_t* src, int count);
