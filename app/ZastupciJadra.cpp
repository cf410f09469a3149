/*
 * Gives two named windows the tool-tip window type; their global pointers start out null.
 */
#include "app/ZastupciJadra.h"

TFBublina* FBublina = nullptr;
TFBublinaOblasti* FBublinaOblasti = nullptr;

TFBublina::TFBublina() : TZastupce(QStringLiteral("FBublina"), {}) { setWindowFlags(Qt::ToolTip); }

TFBublinaOblasti::TFBublinaOblasti() : TZastupce(QStringLiteral("FBublinaOblasti"), {}) {
  setWindowFlags(Qt::ToolTip);
}
