#pragma once
// Plausible Czech names of places ("Horní Lhota", "Na Vyhlídce", "Rozcestí u Buku"), made up
// from word lists to suit the kind of place, each name given once.

#include <QSet>
#include <QString>

class TNahoda;

class TJmenaMist {
 public:
  explicit TJmenaMist(TNahoda& nahoda) : nahoda_(nahoda) {}

  // A name for a place of the kind (an index into the place-kind names); once the word lists
  // run short, a number keeps it apart from the names given before.
  QString Nove(qint32 druh);
  // A name given elsewhere, such as a place taken over from a neighbouring area, that no new
  // name may repeat.
  void Zaber(const QString& jmeno) { dane_.insert(jmeno); }

 private:
  QString Navrh(qint32 druh);

  TNahoda& nahoda_;
  QSet<QString> dane_;
  qint32 cisloZnamky_ = 0;
};
