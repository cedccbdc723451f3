#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRefPtr.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxUrl.h"

#include "base/KxString.h"

// An image by resource URL ("kxgui:close_normal.png", "file:///C:/x.png"), shared through the
// image cache: two pixmaps of one URL share one image. A value type; a URL that yields no bytes
// or no image gives a null pixmap, which draws nothing.
//
// On a screen above 96 DPI the pixmap takes the URL's 2x image ("close_normal@2x.png") where
// there is one: the nearest density at or above the screen's need. Its size is in logical
// units either way; the image has density pixels a unit.
class KxPixmap {
 public:
  KxPixmap() = default;
  explicit KxPixmap(const KxUrl& url);
  explicit KxPixmap(const KxString& url) : KxPixmap(KxUrl(url)) {}
  explicit KxPixmap(const wchar_t* url) : KxPixmap(KxUrl(url)) {}
  // Takes over the caller's reference to image (null gives a null pixmap).
  explicit KxPixmap(KxImage* image);

  // Decodes the image if it is not decoded yet.
  bool isNull() const;
  // The logical size; that of an image not decoded yet is the one its header declares.
  int width() const;
  int height() const;
  KxSize size() const { return {width(), height()}; }
  // Image pixels per logical unit: 1, or 2 for a 2x image.
  int density() const { return density_; }
  // The image's own size in pixels.
  int pixelWidth() const;
  int pixelHeight() const;
  // The shared image, or null.
  KxImage* image() const { return image_.get(); }

 private:
  bool load(const KxUrl& url);

  KxRefPtr<KxImage> image_;
  int density_ = 1;
};
