// The readers of geocache files: a .loc file element by element, a GPX file through the GPX
// reader, both after bare ampersands of older files are made readable.

#include <QByteArrayView>
#include <QXmlStreamReader>

#include "export/soubory/Kese.h"
#include "export/soubory/TextyXml.h"
#include "model/ChybaXml.h"
#include "model/CtenarGpx.h"
#include "nazvy/Konstanty.h"
#include "platform/CisloText.h"
#include "platform/Cp1250.h"

namespace {

class TCtenarLoc {
 public:
  explicit TCtenarLoc(const QByteArray& bajty)
      : bajty_(BezNedokoncenehoZnaku(bajty)), xml_(bajty_) {}

  bool Cti() {
    if (xml_.readNextStartElement()) {
      if (xml_.name() == u"loc")
        Loc();
      else
        xml_.raiseError(QString::fromUtf8("soubor není .loc, začíná prvkem <%1>")
                            .arg(xml_.qualifiedName().toString()));
    }
    if (!xml_.hasError()) return true;
    chyba_ = ChybaXml(xml_, bajty_);
    return false;
  }
  const TChybaGps& Chyba() const { return chyba_; }
  // Cti gave false for a document that ended early; Kese holds the caches closed before.
  bool Zkraceny() const { return JeZkraceny(xml_); }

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

  const QByteArray bajty_;
  QXmlStreamReader xml_;
  TChybaGps chyba_;
};

// What a reader gave: the caches it closed, in file order, and for a file it could not read
// whole, why and whether it ended early.
struct TPrecteneKese {
  QList<TKes> Kese;
  bool Cely = true;
  bool Zkraceny = false;
  TChybaGps Chyba;
};

TPrecteneKese CtiLoc(const QByteArray& bajty) {
  TCtenarLoc ctenar(bajty);
  const bool cely = ctenar.Cti();
  return {std::move(ctenar.Kese), cely, ctenar.Zkraceny(), ctenar.Chyba()};
}

TPrecteneKese CtiGpx(const QByteArray& bajty) {
  TCtenarGpx ctenar(bajty);
  TPrecteneKese p;
  p.Cely = ctenar.Cti();
  for (const TBodGpx& bod : std::as_const(ctenar.Body))
    if (bod.Symbol.startsWith(QStringLiteral("Geocache")))
      p.Kese.append({bod.Jmeno, bod.Popis, OdkazZPopisu(bod.Popis), bod.Sirka, bod.Delka});
  p.Zkraceny = ctenar.Zkraceny();
  p.Chyba = ctenar.Chyba();
  return p;
}

// A cache's texts as the area's places hold them, in the code page: a text written back to a
// file then reads as it was.
void DoKodoveStranky(TKes& kes) {
  for (QString* text : {&kes.Kod, &kes.Text, &kes.Odkaz}) *text = VCp1250(*text);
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
  const QByteArray xml = OpravHoleAmpersandy(bajty);
  TPrecteneKese p = JeSouborLoc(soubor) ? CtiLoc(xml) : CtiGpx(xml);
  if (!p.Cely && (!p.Zkraceny || p.Kese.isEmpty())) {
    chyba = ZpravaChybyGps(soubor, p.Chyba);
    return false;
  }
  chyba = p.Cely ? QString() : ZpravaGpsZkraceny(soubor, p.Chyba);
  for (TKes& kes : p.Kese) DoKodoveStranky(kes);
  kese = std::move(p.Kese);
  return true;
}

bool NactiKese(const QString& soubor, QList<TKes>& kese, QString& chyba) {
  QByteArray bajty;
  return NactiSouborGps(soubor, bajty, chyba) && CtiKese(bajty, soubor, kese, chyba);
}
