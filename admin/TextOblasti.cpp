/*
 * Converts texts for an area and cuts notes to one line of at most 256 characters.
 */
#include "admin/TextOblasti.h"

#include <QRegularExpression>

#include "model/Texty.h"
#include "platform/Cp1250.h"

namespace {

constexpr qsizetype DelkaPoznamky = 256;

}  // namespace

QString TextOblasti(const QString& text) { return VCp1250(BezRidicichZnaku(text)); }

QString PoznamkaOblasti(const QString& text) {
  // The pair stands first so that a Windows line end becomes one blank, not two.
  static const QRegularExpression zalomeni(QStringLiteral("\r\n|[\r\n]"));
  return TextOblasti(text).replace(zalomeni, QStringLiteral(" ")).left(DelkaPoznamky);
}
