#pragma once
// The names table: the display names of the coded values the model stores as small numbers, and
// the row captions of the route statistics, in the chosen language. Passed by value.

#include <QString>

#include <array>

// The tables in the order they lie in, each named after its language-file section.
enum class TTabulkaNazvu {
  NazevStatistiky,
  NazevTypuCesty,
  NazevZnaceniPesi,
  NazevZnaceniCyklo,
  NazevZnaceniLyze,
  NazevNarocnostiTrasy,
  NazevTypuTrasy,
  NazevTypuMista,
  NazevTypuEntity,
  NazevPlosneEntity,
  NazevLinioveEntity,
  NazevPocasi,
  NazevVetru,
  NazevSpecialniCesty,
  NazevPolohySvu,
};

inline constexpr std::array<TTabulkaNazvu, 15> TabulkyNazvu = {
    TTabulkaNazvu::NazevStatistiky,    TTabulkaNazvu::NazevTypuCesty,
    TTabulkaNazvu::NazevZnaceniPesi,   TTabulkaNazvu::NazevZnaceniCyklo,
    TTabulkaNazvu::NazevZnaceniLyze,   TTabulkaNazvu::NazevNarocnostiTrasy,
    TTabulkaNazvu::NazevTypuTrasy,     TTabulkaNazvu::NazevTypuMista,
    TTabulkaNazvu::NazevTypuEntity,    TTabulkaNazvu::NazevPlosneEntity,
    TTabulkaNazvu::NazevLinioveEntity, TTabulkaNazvu::NazevPocasi,
    TTabulkaNazvu::NazevVetru,         TTabulkaNazvu::NazevSpecialniCesty,
    TTabulkaNazvu::NazevPolohySvu,
};

class TNazvyKonstant {
 public:
  // All 209 texts, the spare one after the ski markings included.
  static constexpr int PocetTextu = 209;

  // Every text empty, as the main window holds the table until the language file is read.
  TNazvyKonstant() = default;
  // Every table holding its built-in Czech names.
  static TNazvyKonstant Vestavene();

  // Empty for a value outside the table, such as a damaged file may carry.
  QString Nazev(TTabulkaNazvu tabulka, int hodnota) const;
  // A value outside the table changes nothing.
  void NastavNazev(TTabulkaNazvu tabulka, int hodnota, const QString& nazev);

  static int Pocet(TTabulkaNazvu tabulka);
  static QString Sekce(TTabulkaNazvu tabulka);
  // Empty for a value outside the table.
  static QString VestavenyNazev(TTabulkaNazvu tabulka, int hodnota);

 private:
  std::array<QString, PocetTextu> texty_;
};
