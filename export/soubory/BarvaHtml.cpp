/*
 * Writes each colour component as two zero-padded hexadecimal digits, so red 255, green 128, blue
 * 0 gives FF8000.
 */
#include "export/soubory/BarvaHtml.h"

QString BarvaNaHtml(TColor barva) {
  const QString rgb = QStringLiteral("%1%2%3")
                          .arg(CervenaSlozka(barva), 2, 16, QLatin1Char('0'))
                          .arg(ZelenaSlozka(barva), 2, 16, QLatin1Char('0'))
                          .arg(ModraSlozka(barva), 2, 16, QLatin1Char('0'));
  return rgb.toUpper();
}
