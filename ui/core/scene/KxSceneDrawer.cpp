/*
 * Paints one item subtree onto the window painter for a single exposed scene rectangle. draw
 * recurses over children in childItems order, multiplying opacity and and-ing the enabled state on
 * the way down. Before painting, each item sets the painter's transform to its scene transform
 * times the view. clipTo narrows the clip to the item's region, or else to its rounded clip
 * rectangle. paintItem paints straight through the painter when the item is fully opaque and
 * enabled, and otherwise goes through an offscreen layer. save/restore pairs bracket each clip, so
 * an item's clip is undone before its siblings draw.
 */
#include "ui/core/scene/KxSceneDrawer.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/item/KxStyleOption.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxRegion.h"

#include <cmath>
#include <memory>

void KxSceneDrawer::draw(KxGraphicsItem* item, double parentOpacity, bool parentEnabled) {
  if (!item->isVisible()) return;
  const KxTransform device = item->sceneTransform() * view_;
  // Only the scene bounding rect is tested here, so an unexposed item still descends into its
  // children unless a clip or contain flag stops it below.
  const bool exposed = kxIntersects(item->sceneBoundingRect(), exposed_);
  const bool paintsSelf = exposed && !item->hasFlag(KxGraphicsItem::ItemHasNoContents);
  const std::vector<KxGraphicsItem*>& children = item->childItems();
  if (!paintsSelf && children.empty()) return;
  const double opacity = item->opacity() * parentOpacity;
  // Opacity is the product down the tree: 0.5 under 0.5 gives 0.25. When the result is near zero,
  // the whole subtree is skipped.
  if (kxFuzzyIsNull(opacity)) return;
  const bool enabled = parentEnabled && item->isEnabled();

  bool saved = false;
  if (paintsSelf) {
    painter_->setTransform(device);
    if (item->hasFlag(KxGraphicsItem::ItemClipsToShape)) {
      painter_->save();
      saved = true;
      clipTo(item);
    }
    paintItem(item, opacity, enabled);
  }

  const bool clipsSelf = item->hasFlag(KxGraphicsItem::ItemClipsToShape);
  const bool clipsChildren = item->hasFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  const bool containsChildren = item->hasFlag(KxGraphicsItem::ItemContainsChildren);
  // An unexposed item's children are drawn only when none of the three flags is set; once any of
  // them is set, the item's own bounds must meet the exposed rect.
  const bool drawChildren = !children.empty() && (!containsChildren || exposed) &&
                            ((!clipsSelf && !clipsChildren && !containsChildren) || exposed);
  if (drawChildren) {
    if (clipsChildren) {
      if (!saved) painter_->save();
      saved = true;
      painter_->setTransform(device);
      clipTo(item);
    } else {
      // Without ItemClipsChildrenToShape, the item's own shape clip is dropped here, so it limits
      // only the item's own painting and not its children's.
      if (saved) painter_->restore();
      saved = false;
      painter_->setTransform(device);
    }
    // A child's paint may change the tree; walk a copy.
    const std::vector<KxGraphicsItem*> ordered = children;
    // Children inherit the combined opacity and enabled state, not the item's raw values.
    for (KxGraphicsItem* child : ordered) draw(child, opacity, enabled);
  }
  if (saved) painter_->restore();
}

// The painter's transform is the item's device transform, so the clip is in item coordinates.
void KxSceneDrawer::clipTo(KxGraphicsItem* item) {
  if (const KxRegion* region = item->clipRegion())
    painter_->setClipRegion(*region, KxPainter::IntersectClip);
  else
    painter_->setClipRect(kxRounded(item->clipRect()), KxPainter::IntersectClip);
}

void KxSceneDrawer::paintItem(KxGraphicsItem* item, double opacity, bool enabled) {
  KxStyleOption option;
  option.exposedRect = item->mapFromScene(exposed_);
  // Fast path: when opacity is within fuzzy tolerance of 1 and the item is enabled, it paints
  // straight through the window painter with no layer.
  if (kxFuzzyIsNull(opacity - 1) && enabled) {
    item->paint(painter_, &option);
    return;
  }
  const KxRectF bounds = kxRounded(item->boundingRect());
  // The layer has the window canvas's device pixels, so that it is not magnified afterwards.
  const double scale = painter_->canvas() ? painter_->canvas()->scale() : 1;
  std::unique_ptr<KxCanvas> layer =
      KxCanvas::createLayer(int(std::ceil(bounds.width * scale)), int(std::ceil(bounds.height * scale)));
  // If no layer can be made, the item's own paint is skipped, but draw still goes on to its
  // children.
  if (!layer) return;
  layer->setScale(scale);
  {
    KxPainter layerPainter(layer.get());
    // Shifts the item's coordinates so the bounds' top-left corner lands on the layer's origin.
    layerPainter.setTransform(KxTransform::fromTranslate(-bounds.x, -bounds.y));
    item->paint(&layerPainter, &option);
  }
  layer->setOpacity(opacity);
  layer->setEnabled(enabled);
  // The layer is drawn back at the bounds' corner, under the item's device transform already set
  // on the painter.
  painter_->drawLayer(*layer, bounds.x, bounds.y);
}
