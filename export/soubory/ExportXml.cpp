/*
 * Builds the route's XML document as one string and converts it to Windows-1250 at the end.
 * TDokument collects the lines; its Radek and Prvek insert what they are given unchanged, so texts
 * from the route, the name tables and the statistics go through Text first. DokumentXml sets the
 * order: header elements, then each place followed by the path that leaves it, then the
 * statistics. MediaTrasy gathers media through the same two helpers as the document, which keeps
 * both in the same order.
 */
#include "export/soubory/ExportXml.h"

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/CisloText.h"
#include "platform/Cp1250.h"

namespace {

enum class TAmp { Escapovat, NaA };

// Markup characters as entities (the marked texts turn "&" into "a", as in Czech "and"), the
// controls XML cannot hold dropped, characters without a Windows-1250 form as references.
QString Text(const QString& text, TAmp amp = TAmp::Escapovat) {
  // Quotes are left alone, so the result fits element content but not an attribute value.
  QString vystup;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar z = text[i];
    const char16_t u = z.unicode();
    if (u == u'&') {
      vystup += amp == TAmp::NaA ? QStringLiteral("a") : QStringLiteral("&amp;");
    } else if (u == u'<') {
      vystup += QStringLiteral("&lt;");
    } else if (u == u'>') {
      vystup += QStringLiteral("&gt;");
    } else if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') {
      continue;
    } else if (z.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      // Both halves form one reference and the low half is then skipped: D83D DE00 gives
      // "&#128512;". A surrogate without its partner is dropped by the next branch.
      vystup += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(z, text[i + 1]));
      ++i;
    } else if (z.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
      continue;
    } else if (u != u'?' && DoCp1250(QStringView(&z, 1)) == "?") {
      // DoCp1250 answers "?" for a character the code page lacks, so a real question mark is kept
      // out of the test. Greek alpha, U+03B1, becomes "&#945;".
      vystup += QStringLiteral("&#%1;").arg(int(u));
    } else {
      vystup += z;
    }
  }
  return vystup;
}

// Indices that yield no photo are skipped, so the list can be shorter than PocetFotek.
QList<const TData*> Fotky(const TUzel& u) {
  QList<const TData*> fotky;
  for (qint32 k = 0; k < u.Media->PocetFotek(); ++k)
    if (const TData* d = u.Media->DejFoto(k)) fotky << d;
  return fotky;
}

QList<const TData*> Texty(const TUzel& u) {
  QList<const TData*> texty;
  for (qint32 k = 0; k < u.Media->PocetTextu(); ++k)
    if (const TData* d = u.Media->DejText(k)) texty << d;
  return texty;
}

class TDokument {
 public:
  TDokument(const TNazvyKonstant& nazvy) : nazvy_(nazvy) {}

  void Radek(int odsazeni, const QString& radek) {
    text_ += QString(odsazeni, u' ') + radek + QStringLiteral("\r\n");
  }
  // An element with its content on one line.
  void Prvek(int odsazeni, const char* jmeno, const QString& obsah) {
    const QString j = QString::fromLatin1(jmeno);
    Radek(odsazeni, u'<' + j + u'>' + obsah + QStringLiteral("</") + j + u'>');
  }
  QString Nazev(TTabulkaNazvu tabulka, qint32 hodnota) const {
    return Text(nazvy_.Nazev(tabulka, hodnota));
  }

  void Misto(const TUzel& u) {
    Radek(4, QStringLiteral("<misto>"));
    Prvek(6, "nazev_mista", Text(u.Nazev(), TAmp::NaA));
    Prvek(6, "typ_mista", Nazev(TTabulkaNazvu::NazevTypuMista, u.Druh));
    // Written only for kinds above 0: kind 12 names "misto12.gif", kind 0 leaves the element out.
    if (u.Druh > 0) Prvek(6, "typ_mista_img", QStringLiteral("misto%1.gif").arg(u.Druh));
    Prvek(6, "vyska", CisloNaText(u.Vyska) + QStringLiteral(" m n.m."));
    Prvek(6, "zemepisna_sirka", Text(u.SouradniceText(true)));
    Prvek(6, "zemepisna_delka", Text(u.SouradniceText(false)));
    Prvek(6, "poznamka_k_mistu", Text(u.Poznamka(), TAmp::NaA));
    Media(Fotky(u), {"fotky", "fotka", "soubor_fotky", "poznamka_fotky"});
    Media(Texty(u), {"texty", "text", "soubor_textu", "poznamka_textu"});
    Radek(4, QStringLiteral("</misto>"));
  }

  // odkud is a real place, but kam is null when the route lacks the next one.
  void Cesta(const THrana& h, const TUzel* odkud, const TUzel* kam) {
    Radek(4, QStringLiteral("<cesta>"));
    Prvek(6, "delka_useku", CisloNaText(h.Delka));
    Prvek(6, "typ_cesty", Nazev(TTabulkaNazvu::NazevTypuCesty, h.TypCesty));
    if (h.TypCesty > 0) Prvek(6, "typ_cesty_img", QStringLiteral("cesta%1.gif").arg(h.TypCesty));
    const qint32 lyze = h.Znaceni(RodinaLyze), pesi = h.Znaceni(RodinaPesi);
    Prvek(6, "z1", Nazev(TTabulkaNazvu::NazevZnaceniLyze, lyze));
    if (lyze > 0) Prvek(6, "z1_img", QStringLiteral("bezky%1.gif").arg(lyze));
    Prvek(6, "z2", Nazev(TTabulkaNazvu::NazevZnaceniPesi, pesi));
    if (pesi > 0) Prvek(6, "z2_img", QStringLiteral("pesi%1.gif").arg(pesi));
    Prvek(6, "oznaceni", Text(h.Oznaceni));
    Prvek(6, "poznamka_k_ceste", Text(h.Poznamka, TAmp::NaA));
    Prvek(6, "vzdalenost", CisloNaText(h.Delka) + QStringLiteral(" km"));
    // The descent is taken as the climb toward the place being left, the ascent as the climb
    // toward the place ahead.
    Prvek(6, "sjeto", CisloNaText(h.Stoupani(odkud)) + QStringLiteral(" m"));
    Prvek(6, "nastoupano", CisloNaText(h.Stoupani(kam)) + QStringLiteral(" m"));
    Radek(4, QStringLiteral("</cesta>"));
  }

  // The rows counted from the end: the nine fixed rows of a complete route close the list.
  void Statistika(const QList<QStringList>& radky) {
    Radek(2, QStringLiteral("<statistika>"));
    const qsizetype c = radky.size();
    // Ten rows are the length, no path kinds and the nine fixed rows.
    if (c >= 10) {
      const auto hodnota = [&](qsizetype r) { return Text(radky[r].value(1)); };
      // The names run backwards from the last row, so their order must mirror the list's. With 12
      // rows, k = 0 reads row 11 as max_sklon_z_kopce and k = 8 reads row 3 as stoupani_v_useku;
      // row 0 is the length, and rows 1 and 2 are the path kinds.
      const char* const odKonce[] = {"max_sklon_z_kopce", "max_sklon_do_kopce", "celkem_sjeto",
                                     "celkem_nastoupano", "prevyseni",          "min_vyska",
                                     "max_vyska",         "klesani_v_useku",    "stoupani_v_useku"};
      for (qsizetype k = 0; k < 9; ++k) Prvek(4, odKonce[k], hodnota(c - 1 - k));
      Prvek(4, "delka_trasy", hodnota(0));
      Radek(4, QStringLiteral("<druhy_cest>"));
      for (qsizetype j = 1; j <= c - 10; ++j) {
        Radek(6, QStringLiteral("<druh_cesty>"));
        Prvek(8, "nazev", Text(radky[j].value(0)));
        Prvek(8, "hodnota", hodnota(j));
        Radek(6, QStringLiteral("</druh_cesty>"));
      }
      Radek(4, QStringLiteral("</druhy_cest>"));
    }
    Radek(2, QStringLiteral("</statistika>"));
  }

  // Public because DokumentXml adds the last tag itself, without the line end Radek would append.
  QString text_;

 private:
  // The element names of one kind of media.
  struct TDruhMedii {
    const char* Skupina;
    const char* Prvek;
    const char* Soubor;
    const char* Poznamka;
  };

  void Media(const QList<const TData*>& polozky, const TDruhMedii& druh) {
    // An empty group is left out entirely, its outer tags included.
    if (polozky.isEmpty()) return;
    Radek(6, u'<' + QString::fromLatin1(druh.Skupina) + u'>');
    for (const TData* d : polozky) {
      Radek(8, u'<' + QString::fromLatin1(druh.Prvek) + u'>');
      Prvek(10, druh.Soubor, Text(d->Soubor, TAmp::NaA));
      Prvek(10, druh.Poznamka, Text(d->Poznamka, TAmp::NaA));
      Radek(8, QStringLiteral("</") + QString::fromLatin1(druh.Prvek) + u'>');
    }
    Radek(6, QStringLiteral("</") + QString::fromLatin1(druh.Skupina) + u'>');
  }

  const TNazvyKonstant& nazvy_;
};

}  // namespace

QByteArray DokumentXml(const TTrasa& trasa, const TNazvyKonstant& nazvy,
                       const QList<QStringList>& statistika, const QString& zaklad) {
  TDokument d(nazvy);
  // The encoding declared here must stay in step with the DoCp1250 call that returns the bytes.
  d.Radek(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
  d.Radek(0, QStringLiteral("<data>"));
  d.Prvek(2, "nazev", Text(trasa.Jmeno, TAmp::NaA));
  d.Prvek(2, "narocnost", d.Nazev(TTabulkaNazvu::NazevNarocnostiTrasy, trasa.Narocnost));
  d.Prvek(2, "typ", d.Nazev(TTabulkaNazvu::NazevTypuTrasy, trasa.TypTrasy));
  d.Prvek(2, "poznamka", Text(trasa.Text, TAmp::NaA));
  d.Prvek(2, "vyskovy_profil", Text(zaklad + QStringLiteral("-profil.jpg")));
  d.Prvek(2, "mapa", Text(zaklad + QStringLiteral("-mapa.jpg")));
  d.Radek(2, QStringLiteral("<trasa>"));
  const QList<TUzel*> uzly = trasa.VsechnyUzly();
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  for (qsizetype i = 0; i < uzly.size(); ++i) {
    // A missing place also leaves out the path after it.
    if (!uzly[i]) continue;
    d.Misto(*uzly[i]);
    // Path i leads from place i to place i + 1. With three places and two paths, i = 2 finds no
    // path, and value gives null instead of reading past the end.
    if (const THrana* h = hrany.value(i, nullptr)) d.Cesta(*h, uzly[i], uzly.value(i + 1));
  }
  d.Radek(2, QStringLiteral("</trasa>"));
  d.Statistika(statistika);
  d.text_ += QStringLiteral("</data>");
  return DoCp1250(d.text_);
}

// A place listed twice in the route contributes its media twice.
QList<const TData*> MediaTrasy(const TTrasa& trasa) {
  QList<const TData*> media;
  for (const TUzel* u : trasa.VsechnyUzly())
    if (u) media << Fotky(*u) << Texty(*u);
  return media;
}

bool HolyNazevSouboru(const QString& nazev) {
  // The colon is refused because on Windows "C:foto.jpg" names a drive without any slash; both
  // kinds of slash are refused on every platform.
  return !nazev.isEmpty() && nazev != u"." && nazev != u".." && !nazev.contains(u'/') &&
         !nazev.contains(u'\\') && !nazev.contains(u':');
}
