/*
 * Registers the block format class with its base for runtime type information.
 */
#include "ui/widgets/text/KxTextFormat.h"

KX_IMPLEMENT_CLASS(KxTextFormat, KxRttiObject)
