#include "diary/soubory/Servis.h"

#include "model/ZapisSouboru.h"

TServis::TServis() = default;

TServis::~TServis() = default;

void TServis::Pridej(TZaznam* zaznam) { zaznamy_.emplace_back(zaznam); }

void TServis::Odeber(TZaznam* zaznam) {
  std::erase_if(zaznamy_, [zaznam](const auto& z) { return z.get() == zaznam; });
}

QByteArray TServis::Obsah() const {
  QByteArray soubor;
  for (const auto& z : zaznamy_) z->Zapis(soubor);
  return soubor;
}

bool TServis::Uloz(const QString& soubor, QString& chyba) const {
  return UlozCele(soubor, Obsah(), chyba);
}

TNacteni TServis::Nacti(const QString& soubor) {
  QByteArray data;
  const TNacteni nacteni = CtiSoubor(soubor, data);
  if (nacteni.Stav != TNacteni::Cele) return nacteni;
  return NactiData(data, soubor);
}

TNacteni TServis::NactiData(QByteArrayView data, const QString& soubor) {
  // Every new record starts as this one: today's date is looked up once, not for every record.
  const TZaznam novy;
  TZaznam* zaznam = nullptr;
  const TChybaCteni chyba = CtiZaznamy(
      data,
      [&] {
        zaznam = new TZaznam(novy);
        Pridej(zaznam);
      },
      [&](quint8 kod, const QString& text) { return zaznam->NastavPolozku(kod, text); }, [] {},
      [&] { Odeber(zaznam); });
  if (!chyba) return {};
  return {TNacteni::Castecne, ZpravaCteniZaznamu(soubor, chyba)};
}

template <class F>
void TServis::ProVybrane(const TVyberZaznamu& vyber, F f) const {
  const QString kolo = vyber.Kolo.toLower();
  const QString komponenta = vyber.Komponenta.toLower();
  for (const auto& z : zaznamy_)
    if (z->JeOd(vyber.Od) && z->JeDo(vyber.Do) && (kolo.isEmpty() || z->Kolo.toLower() == kolo) &&
        (komponenta.isEmpty() || z->Komponenta.toLower() == komponenta))
      f(*z);
}

QList<TRadekSeznamu<TZaznam>> TServis::VyplnSeznam(const TVyberZaznamu& vyber) const {
  QList<TRadekSeznamu<TZaznam>> radky;
  ProVybrane(vyber, [&](TZaznam& z) { z.VyplnPolozku(radky.emplace_back()); });
  return radky;
}

QString TServis::CelkovaCena(const TVyberZaznamu& vyber) const {
  QList<TCena> ceny{TCena{}};
  ProVybrane(vyber, [&](const TZaznam& z) {
    qsizetype i = z.Mena.isEmpty() ? 0 : 1;
    while (i > 0 && i < ceny.size() && ceny[i].Mena != z.Mena) ++i;
    if (i == ceny.size()) ceny.append({0, z.Mena});
    ceny[i].Castka += z.Cena;
  });
  QStringList casti;
  for (const TCena& c : ceny)
    if (c.Castka != 0) casti += TextCeny(c.Castka, c.Mena);
  return casti.isEmpty() ? QStringLiteral("0") : casti.join(QStringLiteral(" + "));
}

bool PlatnyNazevServisu(const QString& nazev) {
  return !nazev.isEmpty() && !nazev.startsWith(u'.') && !nazev.contains(u'/') &&
         !nazev.contains(u'\\');
}
