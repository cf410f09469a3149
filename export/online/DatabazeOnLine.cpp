/*
 * Writes routes, itineraries and trips to a MySQL database inside one transaction. Pripoj must
 * come first; OverTabulky then tells whether the tables exist and can be rolled back. VlozTrasu
 * returns the key that VlozItinerar and VlozVylet take, each of them running prepared statements
 * through TPrikaz. Nothing lasts until Potvrd commits; Vrat undoes it, and so does Zavri for
 * whatever is still open. Failures return false with a message in chyba, except in Potvrd, which
 * has three outcomes.
 */
#include "export/online/DatabazeOnLine.h"

#include <errmsg.h>
#include <mysql.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "export/online/Pristup.h"
#include "platform/Cp1250.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

using THodnota = std::variant<std::monostate, qint64, double, QByteArray>;

// The most placeholders one prepared statement may have; VlozItinerar sizes its batches by it.
constexpr int NejvicParametru = 65535;
// For reading and writing; connecting has its own limit, limitPripojeni_.
constexpr unsigned CasovyLimit = 100;  // seconds

THodnota Text(const QString& text) { return DoCp1250(text); }

// A number as the tables take it: at most 15 significant digits.
double Cislo15(double v) { return QString::number(v, 'g', 15).toDouble(); }

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

// "(?, ?, ..., ?)" for n values.
QByteArray Otazniky(int n) {
  QByteArray s = "(";
  for (int i = 0; i < n; ++i) s += i ? ", ?" : "?";
  return s + ")";
}

// The order is shared with VlozItinerar: ten columns for the place, then five for the path. A
// column added here needs its value there at the same position.
const QList<const char*> SloupceItinerare = {
    "id_uzivatele", "id_trasy",      "poradi",       "vzdalenost",    "misto",
    "druh_mista",   "vyska",         "sirka",        "delka",         "poznamka_mista",
    "druh_cesty",   "znaceni_cyklo", "znaceni_pesi", "cislo_znaceni", "poznamka_cesty"};
// Must equal the length of the list above, as it sets both the placeholders per row and the rows
// per statement.
constexpr int PocetSloupcuItinerare = 15;

// "INSERT INTO `t` (`a`, `b`) VALUES " with every name back-quoted.
QByteArray Vlozeni(const char* tabulka, const QList<const char*>& sloupce) {
  // Placeholders can stand only for values, so table and column names are pasted into the text;
  // callers pass literals.
  QByteArray s = QByteArray("INSERT INTO `") + tabulka + "` (";
  bool prvni = true;
  for (const char* sloupec : sloupce) {
    s += prvni ? "`" : ", `";
    s += sloupec;
    s += '`';
    prvni = false;
  }
  return s + ") VALUES ";
}

}  // namespace

// One prepared statement with its values bound, closed when it goes.
class TDatabazeOnLine::TPrikaz {
 public:
  // The handle may be null if the client cannot allocate it; Proved then returns false and the
  // destructor skips it.
  explicit TPrikaz(MYSQL* spojeni) : prikaz_(mysql_stmt_init(spojeni)) {}
  ~TPrikaz() {
    if (prikaz_) mysql_stmt_close(prikaz_);
  }
  // A copy would close the same handle twice.
  TPrikaz(const TPrikaz&) = delete;
  TPrikaz& operator=(const TPrikaz&) = delete;

  // Takes the values as its own copy: the bindings point into it, so it must stay in place until
  // the statement has run, and the rounding leaves the caller's data alone.
  bool Proved(const QByteArray& sql, std::vector<THodnota> hodnoty) {
    // Rounding drops binary noise: 0.30000000000000004 is sent as 0.3.
    for (THodnota& h : hodnoty)
      if (auto* cislo = std::get_if<double>(&h)) *cislo = Cislo15(*cislo);
    if (!prikaz_ || mysql_stmt_prepare(prikaz_, sql.constData(), sql.size())) return false;
    std::vector<MYSQL_BIND> vazby(hodnoty.size());
    // Sized once up front, since the bindings keep addresses of its elements and a growing vector
    // would move them.
    std::vector<unsigned long> delky(hodnoty.size());
    for (size_t i = 0; i < hodnoty.size(); ++i) {
      MYSQL_BIND& b = vazby[i];
      // Fields not set below must be zero, as the client reads the whole structure.
      b = MYSQL_BIND{};
      const THodnota& h = hodnoty[i];
      if (std::holds_alternative<std::monostate>(h)) {
        b.buffer_type = MYSQL_TYPE_NULL;
      } else if (const auto* cele = std::get_if<qint64>(&h)) {
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = const_cast<qint64*>(cele);
      } else if (const auto* cislo = std::get_if<double>(&h)) {
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = const_cast<double*>(cislo);
      } else {
        const QByteArray& text = std::get<QByteArray>(h);
        delky[i] = static_cast<unsigned long>(text.size());
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = const_cast<char*>(text.constData());
        b.buffer_length = delky[i];
        b.length = &delky[i];
      }
    }
    // A statement without placeholders, such as the one in OverTabulky, has nothing to bind.
    if (!vazby.empty() && mysql_stmt_bind_param(prikaz_, vazby.data())) return false;
    return mysql_stmt_execute(prikaz_) == 0;
  }

  // Meaningful only after a successful insert on this statement; VlozTrasu reads it at once.
  qint64 Klic() const { return qint64(mysql_stmt_insert_id(prikaz_)); }

  // The rows of a query of texts, each column as text.
  bool Radky(QList<QStringList>& radky, size_t sloupcu) {
    // Bytes kept of each column. A longer value is cut: for one of 300 bytes the client reports
    // length 300, and the min below reads just the 256 in the buffer.
    constexpr unsigned long Nejdele = 256;
    std::vector<MYSQL_BIND> vazby(sloupcu);
    std::vector<QByteArray> texty(sloupcu, QByteArray(Nejdele, '\0'));
    std::vector<unsigned long> delky(sloupcu);
    std::vector<my_bool> prazdne(sloupcu);
    for (size_t k = 0; k < sloupcu; ++k) {
      MYSQL_BIND& b = vazby[k];
      b = MYSQL_BIND{};
      b.buffer_type = MYSQL_TYPE_STRING;
      b.buffer = texty[k].data();
      b.buffer_length = Nejdele;
      b.length = &delky[k];
      b.is_null = &prazdne[k];
    }
    if (mysql_stmt_bind_result(prikaz_, vazby.data())) return false;
    for (;;) {
      const int stav = mysql_stmt_fetch(prikaz_);
      if (stav == MYSQL_NO_DATA) return true;
      // Only 1 is an error here; a fetch reporting cut data still gives a usable row.
      if (stav == 1) return false;
      QStringList radek;
      for (size_t k = 0; k < sloupcu; ++k)
        radek << (prazdne[k] ? QString()
                             : QString::fromUtf8(texty[k].constData(),
                                                 qsizetype(std::min(delky[k], Nejdele))));
      radky << radek;
    }
  }

  // The text belongs to the statement, so it must be read before the TPrikaz goes out of scope.
  QString Zprava() const { return prikaz_ ? ZCp1250(mysql_stmt_error(prikaz_)) : QString(); }

 private:
  MYSQL_STMT* prikaz_;
};

TDatabazeOnLine::~TDatabazeOnLine() { Zavri(); }

// Returns false so that callers can report and fail in one return statement.
bool TDatabazeOnLine::Chyba(const QString& zprava, QString& chyba) const {
  chyba = T("Databáze on-line deníku: %1").arg(BezPristupu(zprava, pristup_));
  return false;
}

bool TDatabazeOnLine::Chyba(QString& chyba) const {
  return Chyba(spojeni_ ? ZCp1250(mysql_error(spojeni_)) : QString(), chyba);
}

bool TDatabazeOnLine::Pripoj(const TPristupOnLine& pristup, QString& chyba) {
  // A connection still open is rolled back and closed first, so reconnecting loses uncommitted
  // rows.
  Zavri();
  // Kept for Chyba, which hands it to BezPristupu with the server's message; it must be set before
  // connecting can fail.
  pristup_ = pristup;
  spojeni_ = mysql_init(nullptr);
  if (!spojeni_) {
    chyba = T("Databáze on-line deníku: klienta nelze spustit.");
    return false;
  }
  mysql_options(spojeni_, MYSQL_SET_CHARSET_NAME, "cp1250");
  // Without a limit of its own the connection waits for the server's greeting for ever.
  const unsigned limitPripojeni = unsigned(limitPripojeni_.count());
  mysql_options(spojeni_, MYSQL_OPT_CONNECT_TIMEOUT, &limitPripojeni);
  // Over the network always: the client would take "localhost" for its local socket and pass
  // the port by, reaching whatever server listens there.
  const unsigned protokol = MYSQL_PROTOCOL_TCP;
  mysql_options(spojeni_, MYSQL_OPT_PROTOCOL, &protokol);
  mysql_options(spojeni_, MYSQL_OPT_READ_TIMEOUT, &CasovyLimit);
  mysql_options(spojeni_, MYSQL_OPT_WRITE_TIMEOUT, &CasovyLimit);
  // No file of the machine's client settings may redirect the connection.
  mysql_options(spojeni_, MYSQL_READ_DEFAULT_FILE, "/dev/null");
  // Autocommit off: every statement joins the transaction that the next commit or rollback ends.
  if (!mysql_real_connect(spojeni_, Utf8(pristup.DbServer).constData(),
                          Utf8(pristup.DbUzivatel).constData(), Utf8(pristup.DbHeslo).constData(),
                          Utf8(pristup.Databaze).constData(), pristup.DbPort, nullptr, 0) ||
      mysql_set_character_set(spojeni_, "cp1250") || mysql_autocommit(spojeni_, 0)) {
    // The message lives in the connection handle, so it is taken before Zavri frees it.
    Chyba(chyba);
    Zavri();
    return false;
  }
  return true;
}

bool TDatabazeOnLine::OverTabulky(const QStringList& tabulky, QString& chyba) {
  TPrikaz prikaz(spojeni_);
  // The left join keeps a table whose engine is not listed; its TRANSACTIONS is then NULL, read as
  // an empty text, and the table counts as not transactional.
  const QByteArray sql =
      "SELECT t.`TABLE_NAME`, e.`TRANSACTIONS` FROM `information_schema`.`TABLES` t "
      "LEFT JOIN `information_schema`.`ENGINES` e ON e.`ENGINE` = t.`ENGINE` "
      "WHERE t.`TABLE_SCHEMA` = DATABASE()";
  QList<QStringList> radky;
  if (!prikaz.Proved(sql, {}) || !prikaz.Radky(radky, 2)) return Chyba(prikaz.Zprava(), chyba);
  QStringList chybi, netransakcni;
  for (const QString& tabulka : tabulky) {
    const auto radek = std::find_if(radky.begin(), radky.end(), [&](const QStringList& r) {
      // Letter case is ignored, as servers may store table names in lower case.
      return r.value(0).compare(tabulka, Qt::CaseInsensitive) == 0;
    });
    if (radek == radky.end())
      chybi << tabulka;
    else if (radek->value(1).compare(QStringLiteral("YES"), Qt::CaseInsensitive) != 0)
      netransakcni << tabulka;
  }
  QStringList zpravy;
  if (!chybi.isEmpty())
    zpravy
        << T("V databázi on-line deníku chybí tabulky: %1.").arg(chybi.join(QStringLiteral(", ")));
  if (!netransakcni.isEmpty())
    zpravy << T("Tabulky %1 nejsou transakční (např. InnoDB): trasa by se při chybě nedala "
                "vrátit celá. Nic nebylo odesláno.")
                  .arg(netransakcni.join(QStringLiteral(", ")));
  // Both complaints can appear, one per line; on success chyba becomes empty.
  chyba = zpravy.join(u'\n');
  return zpravy.isEmpty();
}

TDatabazeOnLine::TPotvrzeni TDatabazeOnLine::Potvrd(QString& chyba) {
  if (spojeni_ && !mysql_commit(spojeni_)) return TPotvrzeni::Potvrzeno;
  // Without a connection the code is 0, which ends as Odmitnuto. When the connection broke during
  // the commit, the server may have finished it before its answer was lost, hence Nezname.
  const unsigned kod = spojeni_ ? mysql_errno(spojeni_) : 0;
  Chyba(chyba);
  // Only a server that answered has surely not committed.
  return kod == CR_SERVER_LOST || kod == CR_SERVER_GONE_ERROR ? TPotvrzeni::Nezname
                                                              : TPotvrzeni::Odmitnuto;
}

bool TDatabazeOnLine::NajdiTrasu(const QString& souborMapy, bool& nalezena, QString& chyba) {
  TPrikaz prikaz(spojeni_);
  QList<QStringList> radky;
  if (!prikaz.Proved("SELECT COUNT(*) FROM `trasa` WHERE `soubor_mapy` = ?", {Text(souborMapy)}) ||
      !prikaz.Radky(radky, 1))
    return Chyba(prikaz.Zprava(), chyba);
  // A missing row or cell would read as an empty text and so as 0, not found. On failure nalezena
  // is left as it was.
  nalezena = radky.value(0).value(0).toInt() > 0;
  return true;
}

void TDatabazeOnLine::Vrat() {
  // The connection stays open, and with autocommit off the next statement starts a new
  // transaction.
  if (spojeni_) mysql_rollback(spojeni_);
}

bool TDatabazeOnLine::VlozTrasu(const TRadekTrasyOnLine& r, qint64& klic, QString& chyba) {
  TPrikaz prikaz(spojeni_);
  // The seven names, the placeholder count and the values below must agree in number and order.
  const QByteArray sql = Vlozeni("trasa", {"nazev", "poznamka", "delka", "nahoru", "dolu",
                                           "soubor_mapy", "soubor_profilu"}) +
                         Otazniky(7);
  if (!prikaz.Proved(sql, {Text(r.Nazev), Text(r.Poznamka), r.Delka, r.Nahoru, r.Dolu,
                           Text(r.SouborMapy), Text(r.SouborProfilu)}))
    return Chyba(prikaz.Zprava(), chyba);
  // Written only on success; the itinerary and the trip refer to the route by this key.
  klic = prikaz.Klic();
  return true;
}

// Sends the rows in batches; an empty list sends nothing and succeeds. If a later batch fails, the
// earlier ones stay in the open transaction until the caller rolls back.
bool TDatabazeOnLine::VlozItinerar(qint64 trasa, const QList<TMistoOnLine>& radky, QString& chyba) {
  // 65535 / 15 is 4369 rows, so 9000 rows go out as 4369, 4369 and 262.
  constexpr qsizetype RadkuNaPrikaz = NejvicParametru / PocetSloupcuItinerare;
  const QByteArray hlava = Vlozeni("itinerar", SloupceItinerare);
  for (qsizetype od = 0; od < radky.size(); od += RadkuNaPrikaz) {
    const qsizetype pocet = qMin(RadkuNaPrikaz, radky.size() - od);
    QByteArray sql = hlava;
    std::vector<THodnota> hodnoty;
    hodnoty.reserve(size_t(pocet * PocetSloupcuItinerare));
    for (qsizetype i = od; i < od + pocet; ++i) {
      const TMistoOnLine& r = radky[i];
      // The comma goes before each row but the batch's first, giving "(...), (...)".
      sql += (i > od ? ", " : "") + Otazniky(PocetSloupcuItinerare);
      hodnoty.insert(hodnoty.end(),
                     {qint64(IdUzivatele), trasa, qint64(r.Poradi), r.Vzdalenost, Text(r.Misto),
                      qint64(r.DruhMista), r.Vyska, r.Sirka, r.Delka, Text(r.PoznamkaMista)});
      // A place without a path still needs its last five values, or all later ones would slide
      // into wrong columns; they are sent as NULL.
      if (r.Cesta)
        hodnoty.insert(hodnoty.end(), {qint64(r.Cesta->DruhCesty), qint64(r.Cesta->ZnaceniCyklo),
                                       qint64(r.Cesta->ZnaceniPesi), Text(r.Cesta->CisloZnaceni),
                                       Text(r.Cesta->PoznamkaCesty)});
      else
        hodnoty.insert(hodnoty.end(), 5, std::monostate{});
    }
    // A new statement for each batch, because the last batch is usually shorter and has a
    // different text.
    TPrikaz prikaz(spojeni_);
    if (!prikaz.Proved(sql, std::move(hodnoty))) return Chyba(prikaz.Zprava(), chyba);
  }
  return true;
}

bool TDatabazeOnLine::VlozVylet(const TVyletOnLine& r, std::optional<qint64> trasa,
                                QString& chyba) {
  TPrikaz prikaz(spojeni_);
  // Twenty columns, in the same order as the twenty values below.
  const QByteArray sql =
      Vlozeni("vylet", {"id_uzivatele", "id_trasy", "nazev",        "datum",         "cas_odjezdu",
                        "cas_prijezdu", "stp",      "trp",          "avs",           "max",
                        "nahoru",       "dolu",     "tep_prumerny", "tep_maximalni", "kadence",
                        "energie",      "pocasi",   "vitr",         "kolo",          "popis"}) +
      Otazniky(20);
  // A trip without a route is stored with a NULL id_trasy.
  const THodnota klic = trasa ? THodnota(*trasa) : THodnota(std::monostate{});
  if (!prikaz.Proved(sql, {qint64(IdUzivatele),
                           klic,
                           Text(r.Nazev),
                           Text(r.Datum),
                           Text(r.CasOdjezdu),
                           Text(r.CasPrijezdu),
                           Text(r.Stp),
                           r.Trp,
                           r.Avs,
                           r.Max,
                           r.Nahoru,
                           r.Dolu,
                           r.TepPrumerny,
                           r.TepMaximalni,
                           r.Kadence,
                           r.Energie,
                           qint64(r.Pocasi),
                           qint64(r.Vitr),
                           Text(r.Kolo),
                           Text(r.Popis)}))
    return Chyba(prikaz.Zprava(), chyba);
  return true;
}

// May be called repeatedly: the pointer is null afterwards. Pripoj and the destructor rely on
// that.
void TDatabazeOnLine::Zavri() {
  if (spojeni_) {
    // Ends an unfinished transaction explicitly before the connection is closed.
    mysql_rollback(spojeni_);
    mysql_close(spojeni_);
  }
  spojeni_ = nullptr;
}
