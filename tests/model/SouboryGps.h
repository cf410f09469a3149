#pragma once
// GPS files written for a test into a temporary folder, place and path lists that delete what
// they hold at the end of the test, and the points of a point list.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <utility>
#include <vector>

#include "model/Body.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"

class TSouboryGps {
 public:
  QString Zapis(const QString& jmeno, const QByteArray& obsah) const {
    const QString cesta = Cesta(jmeno);
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly)) f.write(obsah);
    return cesta;
  }
  QString Cesta(const QString& jmeno) const { return slozka_.filePath(jmeno); }

 private:
  QTemporaryDir slozka_;
};

struct TVlastniUzly : TUkazateleNaUzly {
  ~TVlastniUzly() { SmazVse(); }
};

struct TVlastniHrany : TUkazateleNaHrany {
  ~TVlastniHrany() { SmazVse(); }
};

// (x, y) of every point.
inline std::vector<std::pair<double, double>> Souradnice(TBody& body) {
  std::vector<std::pair<double, double>> xy;
  for (const TBod* b = body.Prvni(); b; b = body.Dalsi()) xy.emplace_back(b->x, b->y);
  return xy;
}

using TXy = std::vector<std::pair<double, double>>;

// The points of the list are those expected, to a billionth.
inline testing::AssertionResult MaBody(TBody& body, const TXy& ocekavane) {
  const TXy xy = Souradnice(body);
  bool stejne = xy.size() == ocekavane.size();
  for (size_t k = 0; stejne && k < xy.size(); ++k)
    stejne = std::abs(xy[k].first - ocekavane[k].first) < 1e-9 &&
             std::abs(xy[k].second - ocekavane[k].second) < 1e-9;
  if (stejne) return testing::AssertionSuccess();
  auto r = testing::AssertionFailure() << "points:";
  for (const auto& [x, y] : xy) r << " (" << x << ", " << y << ")";
  return r;
}
