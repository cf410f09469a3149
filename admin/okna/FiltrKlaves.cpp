/*
 * Filters typed characters before a line edit sees them: true from eventFilter swallows the key,
 * false hands it on. The filter object is a child of its field, so it is destroyed with it and
 * pole_ stays valid.
 */
#include "admin/okna/FiltrKlaves.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "admin/PoleCisel.h"

namespace {

class TFiltrKlaves : public QObject {
 public:
  TFiltrKlaves(QLineEdit* pole, TDruhPole druh) : QObject(pole), pole_(pole), druh_(druh) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override {
    if (udalost->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, udalost);
    const QString text = static_cast<QKeyEvent*>(udalost)->text();
    // Keys without a character (arrows, Home, F-keys) and shortcuts are the edit's own.
    if (text.size() != 1) return false;
    QChar znak = text[0];
    const bool propustit =
        druh_ == TDruhPole::Cele ? PropustCely(znak) : PropustDesetinny(pole_->text(), znak);
    if (!propustit) return true;
    // The check may have replaced znak. A "," accepted as "." is inserted here, and the original
    // key is consumed so that it does not arrive too.
    if (znak == text[0]) return false;
    pole_->insert(QString(znak));
    return true;
  }

 private:
  QLineEdit* pole_;
  TDruhPole druh_;
};

}  // namespace

void FiltrujKlavesy(QLineEdit* pole, TDruhPole druh) {
  pole->installEventFilter(new TFiltrKlaves(pole, druh));
}
