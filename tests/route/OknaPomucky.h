#pragma once
// Driving the modal route windows in the tests: a step that runs once the dialog is shown, key
// presses, and the child widgets by their component names.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

// Runs the step once the dialog's own event loop runs; a dialog the step left open is closed
// as with the close box.
template <class Okno, class Vstup>
auto Spust(Okno& okno, std::function<void()> krok, Vstup vstup) {
  QTimer::singleShot(0, &okno, [&okno, krok] {
    krok();
    if (okno.isVisible()) okno.reject();
  });
  return vstup();
}

template <class T>
T* Prvek(const QObject& okno, const char* jmeno) {
  T* prvek = okno.findChild<T*>(QString::fromLatin1(jmeno));
  EXPECT_NE(prvek, nullptr) << jmeno;
  return prvek;
}

inline void Klavesa(QWidget* w, int klavesa, const QString& text = QString()) {
  QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, text);
  QApplication::sendEvent(w, &stisk);
  QKeyEvent pusteni(QEvent::KeyRelease, klavesa, Qt::NoModifier, text);
  QApplication::sendEvent(w, &pusteni);
}
