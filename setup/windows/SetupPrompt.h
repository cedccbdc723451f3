#pragma once

class KxGraphicsItem;
class KxMessageBox;

// A message box over window in the installer's prompt style (its panel, icon, title and
// buttons), still hidden; the window's tree owns it.
KxMessageBox* makeSetupPrompt(KxGraphicsItem* window);
