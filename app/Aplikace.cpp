/*
 * Passes each event through one guard, so an exception thrown while it is handled ends in an error
 * box and the event is reported as not handled.
 */
#include "app/Aplikace.h"

#include <exception>

#include "model/Zprava.h"

bool TAplikace::notify(QObject* prijemce, QEvent* udalost) {
  return ChranUdalost([&] { return QApplication::notify(prijemce, udalost); });
}

bool ChranUdalost(const std::function<bool()>& doruceni) {
  try {
    return doruceni();
  } catch (const std::exception& vyjimka) {
    UkazVyjimku(QString::fromLocal8Bit(vyjimka.what()));
  } catch (...) {
    // A thrown value of another type carries no text, so the empty string selects the general
    // message.
    UkazVyjimku({});
  }
  return false;
}

void UkazVyjimku(const QString& text) {
  FZprava.Zobraz(
      text.isEmpty() ? QString::fromUtf16(u"V programu nastala neočekávaná chyba.") : text,
      TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}
