#pragma once

class KxGraphicsItem;
class KxGraphicsMarginsPixmapItem;
class KxGraphicsSimpleTextItem;
class KxScrollArea;

namespace installer {

// The licence that folds out over the welcome page: the installer's licence text, wrapped to
// the panel's width, in a scroll area whose wheel line is a line of the text. Hidden at first.
// Its items live in the window's tree, which owns them.
class LicencePanel {
 public:
  // Fills page, but for the agreement's row at its bottom.
  explicit LicencePanel(KxGraphicsItem* page);
  LicencePanel(const LicencePanel&) = delete;
  LicencePanel& operator=(const LicencePanel&) = delete;

  KxGraphicsMarginsPixmapItem* area() const { return licenceArea_; }
  KxGraphicsSimpleTextItem* text() const { return licenceText_; }
  KxScrollArea* scrollArea() const { return licenceScrollArea_; }

 private:
  KxGraphicsMarginsPixmapItem* licenceArea_ = nullptr;
  KxGraphicsSimpleTextItem* licenceText_ = nullptr;
  KxScrollArea* licenceScrollArea_ = nullptr;
};

}  // namespace installer
