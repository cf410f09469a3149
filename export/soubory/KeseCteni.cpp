// The readers of geocache files: a .loc file element by element, a GPX file through the GPX
// reader, both after bare ampersands of older files are made readable.

#include <QByteArrayView>
#include <QXmlStreamReader>

#include "export/soubory/Kese.h"
#include "export/soubory/TextyXml.h"
#include "model/CtenarGpx.h"
#include "model/CteniGps.h"
#include "nazvy/Konstanty.h"
#include "platform/CisloText.h"

namespace {

class TCtenarLoc {
 public:
  explicit TCtenarLoc(const QByteArray& bajty) : xml_(bajty) {}

  bool Cti() {
    if (xml_.readNextStartElement()) {
      if (xml_.name() == u"loc")
        Loc();
      else
        xml_.raiseError(QString::fromUtf8("soubor není .loc, začíná prvkem <%1>")
                            .arg(xml_.qualifiedName().toString()));
    }
    if (!xml_.hasError()) return true;
    const bool vlastni = xml_.error() == QXmlStreamReader::CustomError;
    chyba_ = {xml_.lineNumber(), vlastni ? 0 : xml_.columnNumber(), xml_.errorString()};
    return false;
  }
  const TChybaGps& Chyba() const { return chyba_; }

  QList<TKes> Kese;

 private:
  void Loc() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"waypoint")
        Waypoint();
      else
        xml_.skipCurrentElement();
    }
  }
  void Waypoint() {
    TKes kes;
    bool poloha = false;
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"name") {
        kes.Kod += xml_.attributes().value(QStringLiteral("id")).toString();
        kes.Text += xml_.readElementText();
      } else if (xml_.name() == u"coord") {
        poloha = Souradnice(true, kes.Sirka) && Souradnice(false, kes.Delka);
        xml_.skipCurrentElement();
      } else if (xml_.name() == u"link") {
        kes.Odkaz += xml_.readElementText();
      } else {
        xml_.skipCurrentElement();
      }
    }
    if (xml_.hasError()) return;
    if (!poloha)
      xml_.raiseError(PopisChybi(NazevSirky()));
    else
      Kese.append(kes);
  }
  bool Souradnice(bool sirka, double& x) {
    if (xml_.hasError()) return false;
    const QString co = sirka ? NazevSirky() : NazevDelky();
    const QString text = xml_.attributes()
                             .value(sirka ? QStringLiteral("lat") : QStringLiteral("lon"))
                             .toString()
                             .trimmed();
    if (!TextNaCislo(text, x))
      xml_.raiseError(text.isEmpty() ? PopisChybi(co) : PopisNeniCislo(co, text));
    else if (!(sirka ? PlatnaSirka(x) : PlatnaDelka(x)))
      xml_.raiseError(PopisMimoRozsah(co, text));
    return !xml_.hasError();
  }

  QXmlStreamReader xml_;
  TChybaGps chyba_;
};

bool CtiLoc(const QByteArray& bajty, QList<TKes>& kese, TChybaGps& chyba) {
  TCtenarLoc ctenar(bajty);
  if (!ctenar.Cti()) {
    chyba = ctenar.Chyba();
    return false;
  }
  kese = std::move(ctenar.Kese);
  return true;
}

bool CtiGpx(const QByteArray& bajty, QList<TKes>& kese, TChybaGps& chyba) {
  TCtenarGpx ctenar(bajty);
  if (!ctenar.Cti()) {
    chyba = ctenar.Chyba();
    return false;
  }
  for (const TBodGpx& bod : std::as_const(ctenar.Body))
    if (bod.Symbol.startsWith(QStringLiteral("Geocache")))
      kese.append({bod.Jmeno, bod.Popis, OdkazZPopisu(bod.Popis), bod.Sirka, bod.Delka});
  return true;
}

}  // namespace

bool JeSouborLoc(const QString& soubor) { return soubor.toLower().endsWith(u".loc"); }

QString OdkazZPopisu(const QString& popis) {
  if (!popis.endsWith(u')')) return {};
  const qsizetype zavorka = popis.lastIndexOf(u'(', popis.size() - 2);
  if (zavorka < 0) return {};
  const QString kod = popis.mid(zavorka + 1, popis.size() - zavorka - 2);
  if (!kod.startsWith(QStringLiteral("GC"))) return {};
  return WebGeocachingu + QStringLiteral("/seek/cache_details.aspx?wp=") + kod;
}

bool CtiKese(const QByteArray& bajty, const QString& soubor, QList<TKes>& kese, QString& chyba) {
  QList<TKes> precteno;
  TChybaGps c;
  const QByteArray xml = OpravHoleAmpersandy(bajty);
  if (!(JeSouborLoc(soubor) ? CtiLoc(xml, precteno, c) : CtiGpx(xml, precteno, c))) {
    chyba = ZpravaChybyGps(soubor, c);
    return false;
  }
  kese = std::move(precteno);
  return true;
}

bool NactiKese(const QString& soubor, QList<TKes>& kese, QString& chyba) {
  QByteArray bajty;
  return NactiSouborGps(soubor, bajty, chyba) && CtiKese(bajty, soubor, kese, chyba);
}
