#pragma once
// The lines of an OziExplorer-style text file, each cut into its fields at "," and TAB, and the
// numbers of those fields, with the line a bad value stands on.

#include <QByteArrayView>
#include <QList>
#include <QString>

#include "model/CteniGps.h"

class TRadkyPoli {
 public:
  explicit TRadkyPoli(QByteArrayView bajty) : bajty_(bajty) {}

  // The next line; false at the end of the file. A CR is dropped wherever it stands, and a last
  // line without its line end counts as a line.
  bool Dalsi();
  qint64 Radek() const { return radek_; }  // from 1
  // Nothing but blanks on the line.
  bool Prazdny() const;

  qsizetype PocetPoli() const { return pole_.size(); }
  // Field k from 1 as Windows-1250 text; empty beyond the last field.
  QString Pole(qsizetype k) const;
  // The same without any blank.
  QString PoleBezMezer(qsizetype k) const;

  // A decimal number with "." (blanks around it allowed); false with the reason on this line.
  bool Cislo(const QString& text, const QString& co, double& x);
  // Degrees, checked against their range as well.
  bool Sirka(const QString& text, double& x);
  bool Delka(const QString& text, double& x);
  // Records the reason on this line and gives false.
  bool Selhani(const QString& popis);
  const TChybaGps& Chyba() const { return chyba_; }

 private:
  QByteArrayView bajty_;
  qsizetype pozice_ = 0;
  qint64 radek_ = 0;
  QList<QByteArray> pole_;
  TChybaGps chyba_;
};
