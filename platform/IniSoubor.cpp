/*
 * Holds an ini file as a list of sections with their original lines, so a change rewrites or adds
 * only the lines it concerns. Construction reads and decodes the file, then hands it on line by
 * line; each line is stored, and a header or key is also entered in case-folded indexes. Lookups
 * go through those indexes, while writing changes lines and indexes together in memory. Nothing
 * reaches the disk until the save, which joins the stored lines again and refuses if the reading
 * failed.
 */
#include "platform/IniSoubor.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "platform/Cp1250.h"

namespace {

// What the Windows profile functions trim, the end-of-file character included.
bool JeMezera(QChar z) {
  return z == u' ' || z == u'\t' || z == u'\v' || z == u'\f' || z == u'\r' || z == u'\x1a';
}

QStringView Orizni(QStringView text) {
  while (!text.isEmpty() && JeMezera(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && JeMezera(text.back())) text.chop(1);
  return text;
}

QString KlicIndexu(const QString& nazev) { return nazev.toCaseFolded(); }

// The value of a key line whose first "=" is at rovnase.
QString HodnotaRadku(QStringView radek, qsizetype rovnase) {
  QStringView hodnota = Orizni(radek.sliced(rovnase + 1));
  // The size test keeps a lone quote from counting as its own pair: "'a'" gives a, but a single '
  // stays as it is.
  if (hodnota.size() >= 2 && (hodnota.front() == u'"' || hodnota.front() == u'\'') &&
      hodnota.back() == hodnota.front())
    hodnota = hodnota.sliced(1, hodnota.size() - 2);
  return hodnota.toString();
}

// Blanks at the ends would be trimmed on reading and a line break would split the line, so such a
// name would not be found again.
bool PlatnyNazev(const QString& nazev) {
  return !nazev.isEmpty() && !JeMezera(nazev.front()) && !JeMezera(nazev.back()) &&
         !nazev.contains(u'\n') && !nazev.contains(u'\r');
}

bool PlatnaSekce(const QString& sekce) { return PlatnyNazev(sekce) && !sekce.contains(u']'); }

bool PlatnyKlic(const QString& klic) {
  return PlatnyNazev(klic) && !klic.contains(u'=') && !klic.startsWith(u';') &&
         !klic.startsWith(u'[');
}

// The value is cut at its first line break before the trial reading, so the comparison is with
// what can be stored. For key k, the value " a " would read back as "a", so it is written as k=" a
// "; a value already in quotes gets a second pair, of which reading removes only the outer one.
QString RadekKlice(const QString& klic, QString hodnota) {
  const auto zlom = std::find_if(hodnota.cbegin(), hodnota.cend(),
                                 [](QChar z) { return z == u'\n' || z == u'\r'; });
  hodnota.truncate(zlom - hodnota.cbegin());
  const QString radek = klic + u'=' + hodnota;
  // Reading trims blanks and one pair of enclosing quotes; quotes of our own keep them.
  if (HodnotaRadku(radek, klic.size()) == hodnota) return radek;
  return klic + QStringLiteral("=\"") + hodnota + u'"';
}

}  // namespace

TIniSoubor::TIniSoubor(const QString& soubor) : Cesta(soubor) {
  // The nameless first section must exist even when reading stops early, because adding lines and
  // writing keys both take the last section.
  SekceSouboru.resize(1);
  QFile f(soubor);
  if (!f.exists()) return;
  if (f.size() > NejvetsiSoubor) {
    ChybaCteni = soubor + QStringLiteral(": soubor je příliš velký");
    return;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    ChybaCteni = soubor + QStringLiteral(": ") + f.errorString();
    return;
  }
  // In chunks, up to one byte past the limit: a buffer of the limit's size taken at once would
  // cost every small file 16 MB.
  QByteArray bajty;
  while (bajty.size() <= NejvetsiSoubor) {
    const QByteArray kus = f.read(qMin<qint64>(64 * 1024, NejvetsiSoubor + 1 - bajty.size()));
    if (kus.isEmpty()) break;
    bajty += kus;
  }
  // An empty chunk ends the loop at the end of the file and on a failure alike; only the error
  // state tells them apart.
  if (f.error() != QFileDevice::NoError) {
    ChybaCteni = soubor + QStringLiteral(": ") + f.errorString();
    return;
  }
  if (bajty.size() > NejvetsiSoubor) {
    ChybaCteni = soubor + QStringLiteral(": soubor je příliš velký");
    return;
  }
  Kodovani = QStringConverter::encodingForData(bajty);
  Nacti(Kodovani ? QStringDecoder(*Kodovani).decode(bajty) : ZCp1250(bajty));
}

void TIniSoubor::Nacti(const QString& text) {
  if (text.isEmpty()) return;
  QStringList radky = text.split(u'\n');
  // Text ending in a line break splits into one empty piece too many; kept, it would add a blank
  // line at every save.
  if (text.endsWith(u'\n')) radky.removeLast();
  for (QString& radek : radky) {
    if (radek.endsWith(u'\r')) radek.chop(1);
    PridejRadek(radek);
  }
}

void TIniSoubor::PridejRadek(const QString& radek) {
  const QStringView text = Orizni(radek);
  // The last bracket closes the name, so "[a]b]" is the section "a]b".
  const qsizetype zavorka = text.startsWith(u'[') ? text.lastIndexOf(u']') : -1;
  if (zavorka > 0) {
    TSekce sekce;
    sekce.Nazev = Orizni(text.sliced(1, zavorka - 1)).toString();
    sekce.Radky += radek;
    // The size before the append is the new section's index, so this must precede the append
    // below.
    if (!sekce.Nazev.isEmpty()) IndexSekci[KlicIndexu(sekce.Nazev)] += SekceSouboru.size();
    SekceSouboru += sekce;
    return;
  }
  TSekce& sekce = SekceSouboru.last();
  sekce.Radky += radek;
  const qsizetype rovnase = text.indexOf(u'=');
  if (rovnase < 0 || text.startsWith(u';') || text.startsWith(u'[')) return;
  const QString nazev = Orizni(text.first(rovnase)).toString();
  // A repeated key stays among the lines but gets no entry, which makes the first one count.
  if (nazev.isEmpty() || sekce.IndexKlicu.contains(KlicIndexu(nazev))) return;
  sekce.IndexKlicu.insert(KlicIndexu(nazev), sekce.Klice.size());
  sekce.Klice += TKlic{nazev, HodnotaRadku(text, rovnase), sekce.Radky.size() - 1};
}

// Sections of the same name are tried in file order. The pointer leads into the section's key
// list, so it must not be kept across a write.
const TIniSoubor::TKlic* TIniSoubor::Najdi(const QString& sekce, const QString& klic) const {
  const QString hledany = KlicIndexu(klic);
  for (const qsizetype i : IndexSekci.value(KlicIndexu(sekce))) {
    const TSekce& s = SekceSouboru[i];
    const auto k = s.IndexKlicu.constFind(hledany);
    if (k != s.IndexKlicu.cend()) return &s.Klice[*k];
  }
  return nullptr;
}

QString TIniSoubor::CtiText(const QString& sekce, const QString& klic,
                            const QString& vychozi) const {
  const TKlic* k = Najdi(sekce, klic);
  return k ? k->Hodnota : vychozi;
}

bool TIniSoubor::ObsahujeSekci(const QString& sekce) const {
  return IndexSekci.contains(KlicIndexu(sekce));
}

bool TIniSoubor::ObsahujeKlic(const QString& sekce, const QString& klic) const {
  return Najdi(sekce, klic) != nullptr;
}

QStringList TIniSoubor::Sekce() const {
  QStringList nazvy;
  QSet<QString> videne;
  for (const TSekce& s : SekceSouboru)
    if (!s.Nazev.isEmpty() && !videne.contains(KlicIndexu(s.Nazev))) {
      videne.insert(KlicIndexu(s.Nazev));
      nazvy += s.Nazev;
    }
  return nazvy;
}

QStringList TIniSoubor::Klice(const QString& sekce) const {
  QStringList nazvy;
  QSet<QString> videne;
  for (const qsizetype i : IndexSekci.value(KlicIndexu(sekce)))
    for (const TKlic& k : SekceSouboru[i].Klice)
      if (!videne.contains(KlicIndexu(k.Nazev))) {
        videne.insert(KlicIndexu(k.Nazev));
        nazvy += k.Nazev;
      }
  return nazvy;
}

bool TIniSoubor::ZapisText(const QString& sekce, const QString& klic, const QString& hodnota) {
  if (!PlatnaSekce(sekce) || !PlatnyKlic(klic)) return false;
  const QList<qsizetype> vyskyty = IndexSekci.value(KlicIndexu(sekce));
  for (const qsizetype i : vyskyty) {
    TSekce& s = SekceSouboru[i];
    const auto k = s.IndexKlicu.constFind(KlicIndexu(klic));
    if (k == s.IndexKlicu.cend()) continue;
    TKlic& polozka = s.Klice[*k];
    // The key keeps its spelling from the file, whatever case the caller used.
    s.Radky[polozka.Radek] = RadekKlice(polozka.Nazev, hodnota);
    polozka.Hodnota = HodnotaRadku(s.Radky[polozka.Radek], polozka.Nazev.size());
    return true;
  }
  const QString radek = RadekKlice(klic, hodnota);
  TKlic novy{klic, HodnotaRadku(radek, klic.size()), 1};
  TSekce* s = nullptr;
  if (!vyskyty.isEmpty()) {
    // After the section's last key, so that no line a key points at moves.
    s = &SekceSouboru[vyskyty.first()];
    // Keys are stored in line order, so the last one has the highest line number and the insertion
    // shifts none of them. Without keys, the new line goes right below the header, at 1.
    novy.Radek = s->Klice.isEmpty() ? 1 : s->Klice.last().Radek + 1;
    s->Radky.insert(novy.Radek, radek);
  } else {
    QStringList& konec = SekceSouboru.last().Radky;
    // A blank line sets the new section apart, unless one is there already or the file is still
    // empty.
    if (!konec.isEmpty() && !Orizni(konec.last()).isEmpty()) konec += QString();
    IndexSekci[KlicIndexu(sekce)] += SekceSouboru.size();
    SekceSouboru += TSekce{sekce, {u'[' + sekce + u']', radek}, {}, {}};
    s = &SekceSouboru.last();
  }
  // The index takes the key's position before the key is appended.
  s->IndexKlicu.insert(KlicIndexu(klic), s->Klice.size());
  s->Klice += novy;
  return true;
}

bool TIniSoubor::Uloz(QString& chyba) const {
  if (!Precteno()) {
    chyba = ChybaCteni + QStringLiteral(" (soubor se nepřepisuje)");
    return false;
  }
  QString text;
  for (const TSekce& s : SekceSouboru)
    for (const QString& radek : s.Radky) text += radek + QStringLiteral("\r\n");
  // The byte-order mark is written back because the next reading recognises the encoding by it.
  const QByteArray bajty =
      Kodovani ? QStringEncoder(*Kodovani, QStringConverter::Flag::WriteBom).encode(text)
               : DoCp1250(text);
  // The data goes to a temporary file that replaces the old one only at the commit, so a failed
  // write leaves the old file intact.
  QSaveFile f(Cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size() || !f.commit()) {
    chyba = Cesta + QStringLiteral(": ") + f.errorString();
    return false;
  }
  return true;
}
