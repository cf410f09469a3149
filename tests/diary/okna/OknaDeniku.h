#pragma once
// Driving the diary's modal windows in the tests: a step that runs once a dialog shows (also
// one that another dialog opens), a program folder of the test's own, files in its diary
// folder, and the child widgets by their component names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "model/Slozky.h"

// A dialog the step left open is closed without its own closing question.
inline void AzSeUkaze(QDialog& okno, std::function<void()> krok, int pokusu = 400) {
  QTimer::singleShot(pokusu == 400 ? 0 : 5, [&okno, krok, pokusu] {
    if (!okno.isVisible()) {
      if (pokusu > 0) AzSeUkaze(okno, krok, pokusu - 1);
      return;
    }
    krok();
    if (okno.isVisible()) okno.done(QDialog::Rejected);
  });
}

template <class T>
T* Prvek(const QObject& okno, const char* jmeno) {
  T* prvek = okno.findChild<T*>(QString::fromLatin1(jmeno));
  EXPECT_NE(prvek, nullptr) << jmeno;
  return prvek;
}

inline void Stiskni(QWidget* w, int klavesa, const QString& text = {}) {
  QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, text);
  QApplication::sendEvent(w, &stisk);
}

inline void Pis(QWidget* w, const QString& text) {
  for (const QChar z : text) Stiskni(w, 0, QString(z));
}

// The program folder of one test, with its diary folder.
class TSlozkaDeniku {
 public:
  TSlozkaDeniku() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkpath(SlozkaDeniku());
  }
  ~TSlozkaDeniku() { NastavSlozkuProgramu(QString()); }

  static void Zapis(const QString& jmeno, const QByteArray& obsah) {
    QFile f(SlozkaDeniku() + jmeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << jmeno.toStdString();
    f.write(obsah);
  }
  static QByteArray Obsah(const QString& jmeno) {
    QFile f(SlozkaDeniku() + jmeno);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QTemporaryDir slozka_;
};
