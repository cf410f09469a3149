#pragma once
// Test fixture: the program started over the sample areas 110 and 111, its main window shown
// on the offscreen screen at a known size, and area 110 opened as the area chooser opens it.

#include <QApplication>
#include <QTest>

#include <optional>

#include "komponenty/PlochaObrazu.h"
#include "mapview/Mapa.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"
#include "tests/app/SpustenyProgram.h"

class OtevrenaOblast : public SpustenyProgram {
 protected:
  void SetUp() override {
    SpustenyProgram::SetUp();
    Nainstaluj(QStringLiteral("110"));
    Nainstaluj(QStringLiteral("111"));
    SpustAAktivuj();
    Form1->resize(1000, 700);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QApplication::processEvents();
    Form1->OtevriOblast(QStringLiteral("110"));
    ASSERT_NE(Form1->Mapa, nullptr);
  }

  // Where the view stands: scale and the longitude and latitude of the top left corner.
  struct TPohled {
    double MeritkoX, PocatekDelky, PocatekSirky;
    bool operator==(const TPohled&) const = default;
  };
  static TPohled Pohled() {
    return {Form1->Mapa->MeritkoX, Form1->Mapa->PocatekDelky, Form1->Mapa->PocatekSirky};
  }

  // A drawn place with a name and paths and no other drawn place within 25 pixels either way,
  // inside the drawing by 40 pixels.
  static std::optional<TUzelMapy> OsameleMisto() {
    const TMapa& m = *Form1->Mapa;
    for (const TUzelMapy& a : m.Mista) {
      if (a.Uzel->Jmeno.isEmpty() || a.Uzel->PocetHran() == 0) continue;
      if (a.X < 40 || a.Y < 40 || a.X > m.SirkaKresby - 40 || a.Y > m.VyskaKresby - 40) continue;
      bool samo = true;
      for (const TUzelMapy& b : m.Mista)
        if (b.Uzel != a.Uzel && std::abs(b.X - a.X) < 25 && std::abs(b.Y - a.Y) < 25) samo = false;
      if (samo) return a;
    }
    return std::nullopt;
  }

  static void Tahni(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, QPoint od,
                    QPoint kam) {
    QWidget* mapa = Form1->PBMapa;
    QTest::mouseMove(mapa, od);
    QTest::mousePress(mapa, tlacitko, klavesy, od);
    QTest::mouseMove(mapa, (od + kam) / 2);
    QTest::mouseMove(mapa, kam);
    QTest::mouseRelease(mapa, tlacitko, klavesy, kam);
  }

  static void Klikni(QPoint bod) {
    QWidget* mapa = Form1->PBMapa;
    QTest::mouseMove(mapa, bod);
    QTest::mouseClick(mapa, Qt::LeftButton, {}, bod);
  }
};
