#pragma once
// The application object: an exception that escapes an event handler is shown to the user and
// the program goes on, so that none crosses the event loop.

#include <QApplication>

#include <functional>

class TAplikace : public QApplication {
 public:
  TAplikace(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* prijemce, QEvent* udalost) override;
};

// Runs the delivery of an event; an exception it throws is shown and counts as not handled.
bool ChranUdalost(const std::function<bool()>& doruceni);
// The text of an exception in the message box as an error; an empty text says that the
// program met an unknown error.
void UkazVyjimku(const QString& text);
