#pragma once

#include "ui/core/resource/KxPixmap.h"

// How a control looks in each of its states, as a skin gives it. A state left without an image
// keeps what it had (the normal image shows in its place).
struct KxStateImages {
  KxPixmap normal;
  KxPixmap hover;
  KxPixmap pressed;
  KxPixmap disabled;
  KxPixmap focus;
};
