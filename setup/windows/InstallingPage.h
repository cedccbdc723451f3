#pragma once

#include "ui/core/resource/KxPixmap.h"
#include "ui/core/runtime/KxTimer.h"

#include <vector>

class KxGraphicsItem;
class KxGraphicsPixmapItem;
class KxProgressBar;

namespace installer {

// The wizard's second page while the extraction runs: the window's bar follows the
// extraction's messages and creeps on between them, and three pictures fade in turn as the bar
// passes their thresholds. The picture lives in the window's tree, which owns it.
class InstallingPage {
 public:
  static constexpr int kProgressTickMs = 100;

  // Fills page; bar: the window's progress bar, which this page moves.
  InstallingPage(KxGraphicsItem* page, KxProgressBar* bar);
  InstallingPage(const InstallingPage&) = delete;
  InstallingPage& operator=(const InstallingPage&) = delete;

  // Item index of count items extracted: the bar rises to its share, and the ticks start.
  void onProgress(int index, int count);
  // One tick: the bar creeps on, the picture follows the bar.
  void onTimeout();
  // The ticks end; full: the bar stands at its end.
  void stop(bool full);

  double lastPictureIndex() const { return lastPicture_; }
  const KxTimer& progressTimer() const { return progressTimer_; }
  KxGraphicsPixmapItem* progressPicture() const { return progressPicture_; }

 private:
  KxProgressBar* bar_;
  KxTimer progressTimer_;
  std::vector<KxPixmap> pictures_;
  double lastPicture_ = 0;
  KxGraphicsPixmapItem* progressPicture_ = nullptr;  // owned by the window's tree
};

}  // namespace installer
