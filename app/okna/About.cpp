/*
 * Builds one frameless, fixed-size window that serves both as the about box and as the splash. The
 * constructor creates the controls once and ends with FormCreate, which fills in the version,
 * date, address and picture. Zobraz then picks the mode at each call: it shows or hides the
 * controls that belong to the about box alone, sets the window flags and either blocks in a modal
 * loop or shows the window and returns. The credits are rebuilt by NaplnTym before each modal run,
 * so they follow the list given to that call.
 */
#include "app/okna/About.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

#include "komponenty/Komponenty.h"
#include "komponenty/WebovaStranka.h"
#include "model/Datum.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "nazvy/Konstanty.h"

TFAbout* FAbout = nullptr;

namespace {

const QString AutorProgramu = QStringLiteral("TORVE Software");
const QString EmailAutora = QStringLiteral("info@") + WebovaAdresa;
const QString Oddelovac = QStringLiteral("---");

// The edition's title picture: a winter sky over snow, the edition's name across it.
QPixmap ObrazekEdice(QSize velikost) {
  // A new pixmap has undefined contents; the gradient fill below covers all of it, so nothing else
  // has to clear it.
  QPixmap obraz(velikost);
  QPainter malir(&obraz);
  QLinearGradient nebe(0, 0, 0, velikost.height());
  nebe.setColorAt(0, QColor(0, 70, 140));
  nebe.setColorAt(0.6, QColor(150, 200, 240));
  // Two stops this close together make the horizon: on a picture 299 pixels high the change from
  // blue to white takes about three rows, near row 180.
  nebe.setColorAt(0.61, QColor(250, 250, 255));
  nebe.setColorAt(1, QColor(220, 230, 245));
  malir.fillRect(obraz.rect(), nebe);
  malir.setPen(QPen(QColor(40, 60, 90), 3));
  // Multiplying before dividing keeps the precision: 299 * 6 / 10 is 179, while 299 / 10 * 6 would
  // be 174. Both tracks rise by 30 pixels from left to right.
  const int zem = velikost.height() * 6 / 10;
  malir.drawLine(20, zem + 60, velikost.width() - 20, zem + 30);
  malir.drawLine(20, zem + 75, velikost.width() - 20, zem + 45);
  QFont pismo(QStringLiteral("Liberation Sans"));
  pismo.setPixelSize(30);
  pismo.setBold(true);
  malir.setFont(pismo);
  malir.setPen(Qt::white);
  malir.drawText(QRect(0, 40, velikost.width(), 60), Qt::AlignCenter, NazevEdice);
  return obraz;
}

QLabel* Popisek(QWidget* okno, const QString& jmeno, const QString& text, QRect misto) {
  auto* popisek = Pojmenuj(new QLabel(text, okno), jmeno);
  popisek->setGeometry(misto);
  return popisek;
}

}  // namespace

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FAbout"));
  setWindowTitle(QStringLiteral("O programu"));
  setFixedSize(422, 301);
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);

  // Created first, so it lies beneath its siblings. It draws the border a frameless window lacks,
  // and the picture at (1, 1), 299 high in a window of 301, leaves that line visible.
  Shape1 = Pojmenuj(new QFrame(this), QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setGeometry(rect());
  IObrazekQZ = Popisek(this, QStringLiteral("IObrazekQZ"), {}, QRect(1, 1, 205, 299));
  IObrazekQZ->setScaledContents(true);
  INapisQZ = Popisek(this, QStringLiteral("INapisQZ"), NazevEdice, QRect(220, 12, 190, 44));
  QFont napis(QStringLiteral("Liberation Sans"));
  napis.setPixelSize(32);
  napis.setBold(true);
  INapisQZ->setFont(napis);
  INapisQZ->setStyleSheet(QStringLiteral("color: rgb(0, 70, 140)"));
  LVerze = Popisek(this, QStringLiteral("LVerze"), QStringLiteral("Verze"), QRect(220, 64, 80, 16));
  LVer = Popisek(this, QStringLiteral("LVer"), {}, QRect(310, 64, 100, 16));
  LVytvoreno = Popisek(this, QStringLiteral("LVytvoreno"), QString::fromUtf16(u"Vytvořeno"),
                       QRect(220, 82, 80, 16));
  LDatum = Popisek(this, QStringLiteral("LDatum"), {}, QRect(310, 82, 100, 16));
  LAdresaWebu = Popisek(this, QStringLiteral("LAdresaWebu"), {}, QRect(220, 100, 190, 16));
  LAdresaWebu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LAdresaWebu->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal, so eventFilter watches for its mouse events.
  LAdresaWebu->installEventFilter(this);
  LTym = Popisek(this, QStringLiteral("LTym"), QString::fromUtf16(u"Autorský tým"),
                 QRect(220, 124, 190, 16));
  MVyplatniListina = Pojmenuj(new QPlainTextEdit(this), QStringLiteral("MVyplatniListina"));
  MVyplatniListina->setGeometry(220, 142, 190, 118);
  MVyplatniListina->setReadOnly(true);
  MVyplatniListina->setFrameStyle(QFrame::NoFrame);
  MVyplatniListina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MVyplatniListina->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  BZavrit =
      Pojmenuj(new QPushButton(QString::fromUtf16(u"&Zavřít"), this), QStringLiteral("BZavrit"));
  BZavrit->setGeometry(335, 268, 75, 25);
  connect(BZavrit, &QPushButton::clicked, this, &TFAbout::BZavritClick);
  for (QLabel* hodnota : {LVer, LDatum, LAdresaWebu}) NastavTag(hodnota, TagBezPrekladu);
  // Has to come last: it writes into the labels and takes the picture's size from the geometry set
  // above.
  FormCreate();
}

void TFAbout::FormCreate() {
  LVer->setText(Verze);
  LDatum->setText(DatumVerze());
  LAdresaWebu->setText(WebovaAdresa);
  IObrazekQZ->setPixmap(ObrazekEdice(IObrazekQZ->size()));
  IObrazekQZ->show();
  INapisQZ->show();
}

void TFAbout::Zobraz(bool modal, const THlavicky* hlavicky) {
  for (QWidget* w : std::initializer_list<QWidget*>{BZavrit, MVyplatniListina, LTym, LAdresaWebu})
    w->setVisible(modal);
  if (modal) {
    NaplnTym(hlavicky);
    // Both window settings are reset because the same object may have been the splash before.
    // Changing a window flag hides a visible window, so exec or show has to follow.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    exec();
    return;
  }
  // The main window keeps the activation that starts its first steps.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  // Paints at once instead of waiting for the event loop, which the caller may not reach for a
  // while.
  repaint();
}

void TFAbout::NaplnTym(const THlavicky* hlavicky) {
  QStringList radky = {QStringLiteral("Program"), AutorProgramu, u'(' + EmailAutora + u')',
                       Oddelovac};
  // A null list counts as empty and leaves just the program's own lines.
  const qint32 pocet = hlavicky ? hlavicky->Pocet() : 0;
  for (qint32 i = 0; i < pocet; ++i) {
    const THlavickaOblasti* h = hlavicky->Hlavicka(i);
    if (h->Id == 0) continue;
    radky << h->Jmeno << h->Text3 << u'(' + h->Text4 + u')';
    // With ids 5, 0 and 7 the first area adds its lines and a separator, the second is skipped,
    // and the third adds its lines without one, since 2 < 2 is false.
    if (i < pocet - 1) radky << Oddelovac;
  }
  MVyplatniListina->setPlainText(radky.join(u'\n'));
}

void TFAbout::NastavAlphaBlend(bool zapnuto, int hodnota) {
  // Stored before the platform check, so the fields hold the requested state even where the
  // window's opacity is left alone.
  AlphaBlend = zapnuto;
  AlphaBlendValue = hodnota;
  // These platforms have no translucent windows and complain at every change.
  const QString platforma = QGuiApplication::platformName();
  if (platforma == u"offscreen" || platforma == u"minimal") return;
  // The floating divisor keeps the fraction: 51 gives 0.2. When switched off the window is opaque
  // whatever hodnota says.
  setWindowOpacity(zapnuto ? hodnota / 255.0 : 1.0);
}

bool TFAbout::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt == LAdresaWebu && udalost->type() == QEvent::MouseButtonRelease) {
    LAdresaWebuClick();
    return true;
  }
  return QDialog::eventFilter(objekt, udalost);
}

// Closing the dialog also ends the modal loop in Zobraz.
void TFAbout::BZavritClick() { close(); }

void TFAbout::LAdresaWebuClick() {
  OtevriWebovouStranku(QUrl(DomovskaStranka));
  // A visited link for the rest of the run.
  LAdresaWebu->setStyleSheet(QStringLiteral("color: rgb(128, 0, 128)"));
}
