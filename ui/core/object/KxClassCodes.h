/*
 * Keeps the framework's four-character class codes in one table written as an X-macro, so the same
 * rows can be expanded in different places. The header expands them into constexpr constants in
 * the KxClassCodes namespace, which the class record macros pass to each KxClassInfo. The matching
 * source file expands them a second time into kxClassTable, whose rows keep each name, code and
 * base for checks over the whole code space. Each code is computed at compile time by kxCode,
 * which packs the letters into one 32-bit number with the first letter in the most significant
 * byte.
 */
#pragma once

#include <cstdint>

// The class codes of every framework class, in one table so that no two classes take the same
// code by accident. Event classes are not here: they take automatic codes; nor are the
// programs' windows, whose code lives with them.

// A four-character code: the letters' bytes, the first one most significant ("ITEM" is
// 0x4954454D).
template <unsigned N>
constexpr uint32_t kxCode(const char (&letters)[N]) {
  // N counts the terminating null as well, so a four-letter literal has N equal to 5; a literal of
  // three or five letters does not compile.
  static_assert(N == 5, "a class code has four letters");
  // Each letter is made unsigned before it is shifted, so a byte above 0x7F cannot sign-extend
  // into the higher bits; the null at index 4 is ignored. Example: "KROT" packs 0x4B, 0x52, 0x4F
  // and 0x54 into 0x4B524F54.
  return (uint32_t(uint8_t(letters[0])) << 24) | (uint32_t(uint8_t(letters[1])) << 16) |
         (uint32_t(uint8_t(letters[2])) << 8) | uint32_t(uint8_t(letters[3]));
}

// X(class, code, base); the base of KxRttiObject is none.
#define KX_CLASS_TABLE(X)                                     \
  X(KxRttiObject, "KROT", none)                               \
  X(KxApplication, "KAPP", KxRttiObject)                      \
  X(KxAssignLib, "ASLB", KxRttiObject)                        \
  X(KxCursor, "CUOR", KxRttiObject)                           \
  X(KxTimer, "TIMR", KxRttiObject)                            \
  X(KxEventSignalDispatch, "ESDH", KxRttiObject)              \
  X(KxEventHandler, "EHER", KxRttiObject)                     \
  X(KxSceneEventHandler, "SEHR", KxEventHandler)              \
  X(KxDefaultSceneEventHandler, "DSEH", KxSceneEventHandler)  \
  X(KxViewEventHandler, "VEHR", KxEventHandler)               \
  X(KxDefaultViewEventHandler, "DVEH", KxViewEventHandler)    \
  X(KxItemEventHandler, "IEHR", KxEventHandler)               \
  X(KxDefaultItemEventHandler, "DIEH", KxItemEventHandler)    \
  X(KxWidgetEventHandler, "KXEH", KxDefaultItemEventHandler)  \
  X(KxCheckBoxEventHandler, "CBER", KxWidgetEventHandler)     \
  X(KxScrollBarEventHandler, "SBEH", KxWidgetEventHandler)    \
  X(KxSimpleEditEventHandler, "SEER", KxWidgetEventHandler)   \
  X(KxGraphicsScene, "KGSE", KxRttiObject)                    \
  X(KxGraphicsSceneIndex, "GSIX", KxRttiObject)               \
  X(KxGraphicsSceneLinearIndex, "SLIX", KxGraphicsSceneIndex) \
  X(KxGraphicsView, "KGVW", KxRttiObject)                     \
  X(KxWindow, "WINW", KxRttiObject)                           \
  X(KxWindowAdapter, "WAER", KxRttiObject)                    \
  X(KxResourceMapping, "RMNG", KxRttiObject)                  \
  X(KxResourceMappingDLL, "RMLL", KxResourceMapping)          \
  X(KxResourceMappingFile, "RMFE", KxResourceMapping)         \
  X(KxResourceLib, "RLIB", KxRttiObject)                      \
  X(KxGraphicsItem, "ITEM", KxRttiObject)                     \
  X(KxGraphicsRectItem, "GRTM", KxGraphicsItem)               \
  X(KxGraphicsPixmapItem, "GPPM", KxGraphicsItem)             \
  X(KxGraphicsMarginsPixmapItem, "GMPP", KxGraphicsItem)      \
  X(KxGraphicsSimpleTextItem, "GSTM", KxGraphicsItem)         \
  X(KxGraphicsFrameItem, "KGFM", KxGraphicsItem)              \
  X(KxGraphicsEditText, "GETT", KxGraphicsItem)               \
  X(KxBasePositioner, "GBPR", KxGraphicsItem)                 \
  X(KxColumnPositioner, "GCPR", KxBasePositioner)             \
  X(KxRowPositioner, "GRPR", KxBasePositioner)                \
  X(KxWidgetItem, "WTIM", KxGraphicsItem)                     \
  X(KxPushButton, "PBTN", KxWidgetItem)                       \
  X(KxCheckBox, "CBOX", KxPushButton)                         \
  X(KxProgressBar, "PSBR", KxWidgetItem)                      \
  X(KxScrollArea, "SLAA", KxWidgetItem)                       \
  X(KxScrollBar, "SLBR", KxWidgetItem)                        \
  X(KxMessageBox, "MBOX", KxWidgetItem)                       \
  X(KxSimpleEdit, "SEIT", KxWidgetItem)                       \
  X(KxLineEdit, "LEIT", KxSimpleEdit)                         \
  X(KxImageWidget, "IEWT", KxWidgetItem)                      \
  X(KxTitleBar, "TEAR", KxWidgetItem)                         \
  X(KxLabel, "LAEL", KxWidgetItem)                            \
  X(KxFrameWindow, "FWOW", KxWidgetItem)                      \
  X(KxInputFocusPainter, "IFPR", KxRttiObject)                \
  X(KxDocumentValidater, "DVER", KxRttiObject)                \
  X(KxNumWidthDocValidater, "NDVR", KxDocumentValidater)      \
  X(KxEditEventListener, "EELR", KxDocumentValidater)         \
  X(KxTextDocument, "TDNT", KxRttiObject)                     \
  X(KxTextCursor, "KTCR", KxRttiObject)                       \
  X(KxTextFormat, "TFAT", KxRttiObject)                       \
  X(KxCharFormat, "CFMT", KxRttiObject)                       \
  X(KxTextLayoutEngine, "TLEE", KxRttiObject)                 \
  X(KxAbstractAnimation, "AANN", KxRttiObject)                \
  X(KxVariantAnimation, "VANN", KxAbstractAnimation)          \
  X(KxPropertyAnimation, "PPAN", KxVariantAnimation)

// KxClassCodes::KxGraphicsItem and so on: the code a class's record is built with.
namespace KxClassCodes {
// Each row becomes a constant named after its class, so KxClassCodes::KxTimer equals
// kxCode("TIMR"); the base column is unused here.
#define KX_CLASS_CODE_CONSTANT(cls, code, base) constexpr uint32_t cls = kxCode(code);
// The constants live in a namespace, so their names do not clash with the classes of the same
// name.
KX_CLASS_TABLE(KX_CLASS_CODE_CONSTANT)
#undef KX_CLASS_CODE_CONSTANT
}  // namespace KxClassCodes

// The table as data, for checks over the whole code space.
struct KxClassTableRow {
  // The class identifier as a wide string, as produced by the row macro in the source file.
  const wchar_t* name;
  // The same value as the constant of that class in KxClassCodes.
  uint32_t code;
  // Every other row names its base class here, so a checker can walk a class's bases by name.
  const wchar_t* base;  // null for KxRttiObject
};
// One row per table entry, in table order; kxClassTableSize gives their count.
extern const KxClassTableRow kxClassTable[];
extern const int kxClassTableSize;
