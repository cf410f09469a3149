#pragma once
// A scripted answerer for tests: answers a message box from a queue of results and keeps every
// question it was asked. It replaces the box's answerer for its lifetime.

#include <QList>

#include "model/Zprava.h"

class TScenarZprav {
 public:
  explicit TScenarZprav(TFZprava& zprava, QList<int> odpovedi = {});
  ~TScenarZprav();
  TScenarZprav(const TScenarZprav&) = delete;
  TScenarZprav& operator=(const TScenarZprav&) = delete;

  // Answers in the order given; once they run out the box is closed without a button.
  void Pridej(int vysledek) { odpovedi_.append(vysledek); }
  const QList<TDotaz>& Dotazy() const { return dotazy_; }

 private:
  TFZprava& zprava_;
  TOdpovidac predchozi_;
  QList<int> odpovedi_;
  QList<TDotaz> dotazy_;
};
