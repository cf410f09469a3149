/*
 * Decides what a typed character becomes in a field; the filter functions choose the text and
 * FiltrujZnak carries the choice out.
 */
#include "admin/okna/FiltrZnaku.h"

#include <QKeyEvent>
#include <QLineEdit>

bool FiltrujZnak(QLineEdit* pole, QKeyEvent* klavesa,
                 const std::function<QString(QChar znak)>& filtr) {
  const QString text = klavesa->text();
  if (text.size() != 1 || text[0].unicode() < 32) return false;
  const QString propustit = filtr(text[0]);
  if (propustit == text) return false;
  if (!propustit.isEmpty() && !pole->isReadOnly()) pole->insert(propustit);
  return true;
}

QString JenCislice(QChar znak) {
  return znak >= u'0' && znak <= u'9' ? QString(znak) : QString();
}

QString Desetinne(QChar znak, const QString& text) {
  // Converted before the test for a point: "," typed after "12" gives ".", while in "1.2" it gives
  // an empty text and is refused.
  if (znak == u',') znak = u'.';
  if (znak == u'.') return text.contains(u'.') ? QString() : QStringLiteral(".");
  return JenCislice(znak);
}

QString NeniCisloZprava(const QString& text) {
  return QString::fromUtf16(u"„%1“ není platné číslo.").arg(text);
}
