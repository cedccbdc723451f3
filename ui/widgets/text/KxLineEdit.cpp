/*
 * Registers the line edit class as derived from the simple edit; it adds nothing else.
 */
#include "ui/widgets/text/KxLineEdit.h"

KX_IMPLEMENT_CLASS(KxLineEdit, KxSimpleEdit)
