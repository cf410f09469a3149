#pragma once
// A page as it is put together, saved whole in Windows-1250 with CR LF line ends.

#include <QByteArray>
#include <QString>

class TStrankaHtml {
 public:
  // Markup and texts already made safe; "\n" ends a line.
  TStrankaHtml& operator<<(const QString& kus) {
    text_ += kus;
    return *this;
  }
  const QString& Text() const { return text_; }
  // A character without a Windows-1250 form becomes a character reference, which the page's
  // code page cannot lose.
  QByteArray Bajty() const;

 private:
  QString text_;
};
