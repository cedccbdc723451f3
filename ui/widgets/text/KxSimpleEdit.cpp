/*
 * Builds a simple edit. It gets a default 102 by 23 rectangle, five state images on the background
 * with 6-unit skin margins, and a child text item anchored to fill the edit 2 units inside. The
 * child's rectangle, rounded to whole units, becomes the layout engine's base rectangle. Last, an
 * edit event listener joins the document and the event handler is installed.
 */
#include "ui/widgets/text/KxSimpleEdit.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/text/KxEditEventListener.h"
#include "ui/widgets/text/KxGraphicsEditText.h"
#include "ui/widgets/text/KxSimpleEditEventHandler.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/resource/KxPixmap.h"

KX_IMPLEMENT_CLASS(KxSimpleEdit, KxWidgetItem)

namespace {

const char* const kSkin[] = {"kxgui:edit_normal.png", "kxgui:edit_hover.png",
                             "kxgui:edit_pressdown.png", "kxgui:edit_focus.png",
                             "kxgui:edit_disable.png"};
constexpr uint8_t kFocusPolicy = 11;
constexpr int kSkinMargin = 6;
constexpr double kTextMargin = 2;

}  // namespace

KxSimpleEdit::KxSimpleEdit(KxGraphicsItem* parent) : KxWidgetItem(parent), text_(nullptr) {
  setName(L"SimpleEdit");
  setRect({0, 0, 102, 23});
  setFocusPolicy(kFocusPolicy);
  int slot = 0;
  // slot counts up with kSkin, so the state images take the array's order: normal, hover, pressed,
  // focus, disabled.
  for (const char* url : kSkin) background()->setStateImage(slot++, KxPixmap(KxUrl(url)));
  background()->setMargins({kSkinMargin, kSkinMargin, kSkinMargin, kSkinMargin});
  text_ = new KxGraphicsEditText(this);
  text_->setName(L"text");
  KxAnchors* anchors = KxAnchors::anchors(text_);
  anchors->setMargins(kTextMargin);
  anchors->setFill(this);
  const KxRectF rect = text_->rect();
  text_->layoutEngine()->setBaseRect({double(kxRound(rect.x)), double(kxRound(rect.y)),
                                      double(kxRound(rect.width)), double(kxRound(rect.height))});
  // The listener is given the edit itself rather than the text child, so the edit is where the
  // events arrive.
  document()->addValidator(new KxEditEventListener(this));
  setHandler(std::make_unique<KxSimpleEditEventHandler>(this));
}

KxTextDocument* KxSimpleEdit::document() const { return text_->document(); }
