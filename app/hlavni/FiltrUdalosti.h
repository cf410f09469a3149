#pragma once
// An event filter that hands a control's events to a function of the window that owns it, so
// that a window reaches the keys, drags and drops of its standard controls.

#include <QObject>
#include <functional>
#include <utility>

class QEvent;

// The function returns true for an event it has dealt with, which then goes no further.
class TFiltrUdalosti : public QObject {
 public:
  using TObsluha = std::function<bool(QEvent*)>;
  // Installed on the control, which owns the filter.
  static void Nainstaluj(QObject* ovladac, TObsluha obsluha);

 protected:
  bool eventFilter(QObject* ovladac, QEvent* udalost) override;

 private:
  TFiltrUdalosti(QObject* ovladac, TObsluha obsluha);
  TObsluha obsluha_;
};
