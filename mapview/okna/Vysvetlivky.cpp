/*
 * Builds the legend dialog and fills its three picture tabs. Zobraz must store the icons and names
 * before exec, because exec leads to showEvent, where FormShow paints the pictures from them. Each
 * picture is drawn into an image by the Kresli methods and then handed to its tab's label.
 */
#include "mapview/okna/Vysvetlivky.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include "komponenty/Vystredeni.h"

TFVysvetlivky* FVysvetlivky = nullptr;

namespace {

QLabel* PridejZalozku(QTabWidget* zalozky, const char* jmeno, const char* obrazek,
                      const QString& titulek) {
  // The page starts without a parent; addTab gives it to the tab widget, which then owns it
  // together with the label returned here.
  auto* strana = new QWidget;
  strana->setObjectName(QString::fromLatin1(jmeno));
  auto* label = new QLabel(strana);
  label->setObjectName(QString::fromLatin1(obrazek));
  label->setGeometry(0, 0, TFVysvetlivky::SirkaObrazku, TFVysvetlivky::VyskaObrazku);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  zalozky->addTab(strana, titulek);
  return label;
}

}  // namespace

TFVysvetlivky::TFVysvetlivky(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FVysvetlivky"));
  setWindowTitle(QString::fromUtf16(u"Vysvětlivky"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(11);
  setFont(pismo);
  setFixedSize(530, 529);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(8, 8, 513, 481);
  IMista = PridejZalozku(PageControl1, "TSMista", "IMista", QString::fromUtf16(u"Místa"));
  ICesty = PridejZalozku(PageControl1, "TSCesty", "ICesty", QStringLiteral("Cesty"));
  IObjekty = PridejZalozku(PageControl1, "TSObjekty", "IObjekty", QStringLiteral("Objekty"));

  BStorno = new QPushButton(QString::fromUtf16(u"&Zavřít"), this);
  BStorno->setObjectName(QStringLiteral("BStorno"));
  BStorno->setGeometry(8, 496, 75, 25);
  BStorno->setDefault(true);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TFVysvetlivky::Zobraz(const TIkonyMist* ikony, TNazvyKonstant nazvy) {
  // The pointer is kept after exec returns, until the next call replaces it.
  Ikony = ikony;
  Nazvy = std::move(nazvy);
  VystredNaHlavnimOkne(*this);
  exec();
}

void TFVysvetlivky::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  PageControl1->setCurrentIndex(0);
  FormShow();
  BStorno->setFocus();
}

void TFVysvetlivky::FormShow() {
  const auto nakresli = [this](QLabel* obrazek, const auto& kresli) {
    QImage kresba(SirkaObrazku, VyskaObrazku, QImage::Format_RGB32);
    // A new image has undefined pixels, so the whole of it is filled before drawing.
    kresba.fill(palette().color(QPalette::Button));
    QPainter malir(&kresba);
    malir.setFont(font());
    kresli(malir);
    // Painting has to be finished before the image is converted to a pixmap.
    malir.end();
    obrazek->setPixmap(QPixmap::fromImage(kresba));
  };
  nakresli(ICesty, [this](QPainter& malir) {
    // Marking samples span 20 to 81 with names from 91, which leaves the path classes their own
    // column from 240. The 21 marking rows end at y = 20 + 21 × 20 = 440, inside the height of
    // 453.
    KresliZnaceni(malir, 20, 20, 61, 21);
    KresliTypyCest(malir, 240, 20, 60, 21);
  });
  nakresli(IMista, [this](QPainter& malir) { KresliMista(malir, 5, 20, 120, 19); });
  nakresli(IObjekty, [this](QPainter& malir) { KresliObjekty(malir, 20, 20, 61, 21); });
}
