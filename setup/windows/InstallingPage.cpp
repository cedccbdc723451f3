#include "setup/windows/InstallingPage.h"

#include "base/LogFile.h"
#include "setup/windows/SetupSkinPieces.h"

#include "ui/widgets/animation/KxOpacityFade.h"
#include "ui/widgets/controls/KxProgressBar.h"

#include "ui/core/item/KxGraphicsPixmapItem.h"

#include <cmath>

namespace installer {

namespace {

const char* const kProgressPictures[] = {"setup:switch_in_decompress_zh-CN.png",
                                         "setup:switch_in_decompress_2_zh-CN.png",
                                         "setup:switch_in_decompress_3_zh-CN.png"};
constexpr double kProgressShare = 0.9;  // of the bar that the extraction's messages may fill
constexpr double kCreep = 0.002;        // a tick's step without messages
constexpr int kPictureFadeMs = 2000;

}  // namespace

InstallingPage::InstallingPage(KxGraphicsItem* page, KxProgressBar* bar) : bar_(bar) {
  progressTimer_.onTimeout([this](KxTimer*) { onTimeout(); });
  progressPicture_ = named(new KxGraphicsPixmapItem(page), L"progressPicture");
  progressPicture_->setPixmap(setupImage(kProgressPictures[0]));
  progressPicture_->setPos(0, 0);
  for (const char* url : kProgressPictures) pictures_.push_back(setupImage(url));
}

// NOTE: a count that is not positive would divide by zero and carry NaN or infinity to the bar:
// such a message is dropped. An index past the last item counts as the last one.
void InstallingPage::onProgress(int index, int count) {
  if (count <= 0) return;
  if (!progressTimer_.isActive()) progressTimer_.start(kProgressTickMs);
  const int item = index < 0 ? 0 : (index >= count ? count - 1 : index);
  const double share = item * kProgressShare / count;
  if (share > bar_->value()) bar_->setValue(share);
}

void InstallingPage::onTimeout() {
  const double curPos = bar_->value();
  const double currentNum = std::floor(3 * std::sqrt(std::fabs(curPos)));
  if (currentNum != lastPicture_ && currentNum < double(pictures_.size())) {
    writeLog(L"ZeloMainWindow::onTimeout, curPos=%.2f, currentNum=%.2f, m_lastNum=%.2f", curPos,
             currentNum, lastPicture_);
    progressPicture_->setPixmap(pictures_[size_t(currentNum)]);
    lastPicture_ = currentNum;
    fadeIn(progressPicture_, kPictureFadeMs);
  }
  bar_->setValue(curPos + kCreep);
}

void InstallingPage::stop(bool full) {
  progressTimer_.stop();
  if (full) bar_->setValue(bar_->maximum());
}

}  // namespace installer
