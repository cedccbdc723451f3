/*
 * Implements a clipped frame that holds one content item and scrolls it with scroll bars created
 * only when needed. The watcher is registered for geometry changes on both the area and its
 * content. Each change runs geometryChanged, which re-evaluates the bars, makes each bar push its
 * value through notifyScrollArea into placeContent, and then recomputes the content clip.
 * placeContent sets scrolling_ while it moves the content, so the watcher callback this move
 * causes returns at once instead of re-entering. The bars are tied to each other's edges through
 * anchors only while both are visible.
 */
#include "ui/widgets/controls/KxScrollArea.h"

#include "ui/widgets/controls/KxScrollAreaWatcher.h"
#include "ui/widgets/controls/KxScrollBar.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/resource/KxPixmap.h"

#include <windows.h>

KX_IMPLEMENT_CLASS(KxScrollArea, KxWidgetItem)

namespace {

// An overhang or extent at or below this tolerance counts as zero, so rounding noise neither
// enables wheel scrolling nor lets a vanishing extent through.
constexpr double kMinExtent = 0.00001;

// Bars are hidden rather than deleted once created, so a non-null pointer alone does not mean the
// bar is showing.
bool isShown(const KxScrollBar* bar) { return bar && bar->isVisible(); }

}  // namespace

// The watcher is built in the initializer list so that the body can register it for the area's own
// geometry as its last step.
KxScrollArea::KxScrollArea(KxGraphicsItem* parent)
    : KxWidgetItem(parent), watcher_(new KxScrollAreaWatcher(this)) {
  setName(L"scrollarea");
  setFlag(ItemClipsChildrenToShape);
  background()->setZValue(-2);
  background()->setStateImage(KxGraphicsFrameItem::NormalSlot,
                              KxPixmap(KxUrl("kxgui:edit_normal.png")));
  background()->setMargins({6, 6, 6, 6});
  addChangeListener(watcher_.get(), KxItemChangeListener::GeometryMask);
}

KxScrollArea::~KxScrollArea() {
  // NOTE: the items outlive this body (the base destroys them), the watcher does not.
  if (content_) content_->removeChangeListener(watcher_.get());
  // Both registrations are dropped here because watcher_ is destroyed right after this body,
  // before the base class tears the child items down.
  removeChangeListener(watcher_.get());
}

void KxScrollArea::setContent(KxGraphicsItem* item) {
  // NOTE: the same item again would be destroyed below and then re-parented while freed.
  if (item == content_) return;
  // The area itself or an item it lies in cannot become its child.
  if (item && (item == this || item->isAncestorOf(this))) return;
  if (KxGraphicsItem* old = content_) {
    // content_ is cleared before the old tree is re-parented or deleted, so any geometryChanged
    // run meanwhile stops at its !content_ check.
    content_ = nullptr;
    // A part of the old content is taken out of it before the rest goes.
    if (item && old->isAncestorOf(item)) item->setParentItem(this);
    old->removeChangeListener(watcher_.get());
    delete old;
  }
  if (!item) return;
  content_ = item;
  item->setParentItem(this);
  item->setZValue(-1);
  item->addChangeListener(watcher_.get(), KxItemChangeListener::GeometryMask);
  // contentWidth and contentHeight read rect(), so the item gets an explicit rect equal to its
  // current bounding rect.
  item->setRect(item->boundingRect());
  listenForWheel(item);
  // Creates or hides the bars for the new content and places it at once.
  geometryChanged();
}

void KxScrollArea::listenForWheel(KxGraphicsItem* content) {
  auto* handler = content->handler();
  if (!handler) return;
  // The area is found through the content's parent when the event arrives, not captured. The
  // vertical bar is preferred whenever it exists, even while hidden, and each notch moves it by a
  // page step through turnWheel.
  handler->listen(KxMouseWheelEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* e) {
    auto* area = kxCast<KxScrollArea>(item->parentItem());
    if (!area) return;
    KxScrollBar* bar = area->vertical_ ? area->vertical_ : area->horizontal_;
    if (!bar) return;
    bar->turnWheel(static_cast<KxMouseWheelEvent*>(e)->delta);
    e->accept();
  });
}

// Worked example: delta 120, 3 lines, lineStep 20 gives 60 pixels. With content 1000 and area 400,
// the overhang is 600 and the range is 1, so scrollBy(-0.1) steps the bar 0.1 towards its minimum.
bool KxScrollArea::scrollByWheel(double delta) {
  if (!isVisibleTo(nullptr)) return false;
  const bool vertical = isShown(vertical_);
  KxScrollBar* bar = vertical ? vertical_ : isShown(horizontal_) ? horizontal_ : nullptr;
  const double extent = vertical ? rect().height : rect().width;
  const double overhang = (vertical ? contentHeight() : contentWidth()) - extent;
  if (!bar || overhang <= kMinExtent) return false;
  // Starting value, kept only if the system query does not write one.
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // WHEEL_PAGESCROLL asks for a page a notch, taken as the area's whole extent.
  const double pixels = lines == WHEEL_PAGESCROLL ? extent : lines * lineStep_;
  const double range = bar->maximum() - bar->minimum();
  bar->scrollBy(-delta / WHEEL_DELTA * pixels / overhang * range);
  return true;
}

// The margins count, so a 300-wide content with 5 left and 5 right needs 310 before a horizontal
// bar appears.
double KxScrollArea::contentWidth() const {
  if (!content_) return 0;
  KxAnchors* anchors = KxAnchors::anchors(content_);
  return anchors->leftMargin() + content_->rect().width + anchors->rightMargin();
}

double KxScrollArea::contentHeight() const {
  if (!content_) return 0;
  KxAnchors* anchors = KxAnchors::anchors(content_);
  return anchors->topMargin() + content_->rect().height + anchors->bottomMargin();
}

void KxScrollArea::updateScrollBars() {
  if (frozen_) return;
  updateVerticalBar();
  updateHorizontalBar();
}

void KxScrollArea::updateVerticalBar() {
  // The comparison is strict, so a content exactly as tall as the area shows no bar.
  if (rect().height < contentHeight()) {
    if (!vertical_) {
      vertical_ = new KxScrollBar(this);
      vertical_->setName(L"verticalscroll");
      // The bar is created hidden so that the branch below runs for it and sets its bottom end
      // according to the horizontal bar.
      vertical_->setVisible(false);
      vertical_->setOrientation(KxScrollBar::Vertical);
      KxAnchors* anchors = KxAnchors::anchors(vertical_);
      anchors->setTopMargin(1);
      anchors->setBottomMargin(1);
      anchors->setRightMargin(2);
      anchors->setTop({this, KxAnchorTop});
      anchors->setBottom({this, KxAnchorBottom});
      anchors->setRight({this, KxAnchorRight});
    }
    if (!vertical_->isVisible()) {
      vertical_->setVisible(true);
      KxAnchors::anchors(vertical_)->setBottom(isShown(horizontal_)
                                                   ? KxAnchorLine{horizontal_, KxAnchorTop}
                                                   : KxAnchorLine{this, KxAnchorBottom});
      // A horizontal bar shown before ends at this one now.
      if (isShown(horizontal_))
        KxAnchors::anchors(horizontal_)->setRight({vertical_, KxAnchorLeft});
    }
    return;
  }
  // When hiding, the horizontal bar's right end goes back to the area's edge if it was tied to
  // this bar. The vertical_ check keeps a null anchor item from matching a null bar.
  if (vertical_) vertical_->setVisible(false);
  if (isShown(horizontal_)) {
    KxAnchors* anchors = KxAnchors::anchors(horizontal_);
    if (anchors->right().item == vertical_ && vertical_) anchors->setRight({this, KxAnchorRight});
  }
}

void KxScrollArea::updateHorizontalBar() {
  if (rect().width < contentWidth()) {
    if (!horizontal_) {
      horizontal_ = new KxScrollBar(this);
      horizontal_->setName(L"horizontalscroll");
      horizontal_->setVisible(false);
      horizontal_->setOrientation(KxScrollBar::Horizontal);
      KxAnchors* anchors = KxAnchors::anchors(horizontal_);
      anchors->setLeftMargin(2);
      anchors->setBottomMargin(2);
      anchors->setRightMargin(1);
      anchors->setLeft({this, KxAnchorLeft});
      // This anchor is provisional: the show branch just below re-anchors by whether the vertical
      // bar is visible.
      anchors->setRight(vertical_ ? KxAnchorLine{vertical_, KxAnchorLeft}
                                  : KxAnchorLine{this, KxAnchorRight});
      anchors->setBottom({this, KxAnchorBottom});
    }
    if (!horizontal_->isVisible()) {
      horizontal_->setVisible(true);
      KxAnchors::anchors(horizontal_)->setRight(isShown(vertical_)
                                                    ? KxAnchorLine{vertical_, KxAnchorLeft}
                                                    : KxAnchorLine{this, KxAnchorRight});
      // A vertical bar shown before ends at this one now.
      if (isShown(vertical_)) KxAnchors::anchors(vertical_)->setBottom({horizontal_, KxAnchorTop});
    }
    return;
  }
  if (horizontal_) horizontal_->setVisible(false);
  if (isShown(vertical_)) {
    KxAnchors* anchors = KxAnchors::anchors(vertical_);
    if (anchors->bottom().item == horizontal_ && horizontal_)
      anchors->setBottom({this, KxAnchorBottom});
  }
}

void KxScrollArea::setHorizontalFraction(double f) { placeContent(true, f); }

void KxScrollArea::setVerticalFraction(double f) { placeContent(false, f); }

// Worked example: area height 400, content plus margins 1000, top margin 5 gives an overhang of
// -600. f 0.5 gives y = 5 - 300 = -295.
void KxScrollArea::placeContent(bool horizontal, double f) {
  if (!content_) return;
  KxAnchors* anchors = KxAnchors::anchors(content_);
  const double extent = horizontal ? rect().width : rect().height;
  const double overhang = extent - (horizontal ? contentWidth() : contentHeight());
  const double margin = horizontal ? anchors->leftMargin() : anchors->topMargin();
  auto moveTo = [&](double at) { horizontal ? content_->setX(at) : content_->setY(at); };
  if (overhang >= 0) {
    content_->setClipRect(KxRectF());
    moveTo(margin);
    return;
  }
  if (extent < kMinExtent) return;
  // The move below changes the content's geometry, so the flag makes the watcher's geometryChanged
  // return early instead of recursing.
  scrolling_ = true;
  moveTo(margin + overhang * f);
  refreshContentClip();
  scrolling_ = false;
}

// Runs for each geometry change of the area or the content. Hidden bars also re-place the content,
// since only null bars are skipped.
void KxScrollArea::geometryChanged() {
  if (!content_ || scrolling_) return;
  updateScrollBars();
  // The content follows the bars' current values in the new geometry.
  for (KxScrollBar* bar : {vertical_, horizontal_}) {
    if (!bar) continue;
    bar->moveThumb();
    bar->notifyScrollArea();
  }
  // Runs even when no bar exists, so a content that fits still gets its clip refreshed.
  refreshContentClip();
}

// Reached through the watcher's forgetItem. Only the current content is forgotten; any other item
// leaves content_ unchanged.
void KxScrollArea::forgetContent(KxGraphicsItem* item) {
  if (item == content_) content_ = nullptr;
}

// Worked example: area 0,0,300,200 with margins 5 gives inner 5,5,290,190. A content at 5,-100
// sized 290x600 sees 5,5,290,190, which becomes 0,105,290,190 in the content's own coordinates
// after the shift by -pos.
void KxScrollArea::refreshContentClip() {
  if (!content_ || !(content_->hasFlag(ItemClipsToShape) ||
                     content_->hasFlag(ItemClipsChildrenToShape)))
    return;
  KxAnchors* anchors = KxAnchors::anchors(content_);
  const KxRectF area = rect();
  const KxRectF inner = {area.x + anchors->leftMargin(), area.y + anchors->topMargin(),
                         area.width - anchors->leftMargin() - anchors->rightMargin(),
                         area.height - anchors->topMargin() - anchors->bottomMargin()};
  const KxRectF visible = kxIntersected(inner, content_->geometry());
  const KxPointF at = content_->pos();
  content_->setClipRect(kxTranslated(visible, -at.x, -at.y));
}
