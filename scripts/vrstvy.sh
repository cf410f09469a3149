#!/usr/bin/env bash
# Checks that every include of the program's own sources points down the floors: a file may
# include files of its own floor or of a lower one, never of a higher one. Tests, tools,
# benchmarks and fuzz targets sit above everything and are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# Floor of each source folder, lowest first. Within the data and the window floors the
# subsystems follow their order: a later one may use an earlier one, never the reverse.
patra='
platform 0
nazvy 10
model 20
model/gps 30
model/kresba 30
model/trasa 30
model/oblast 40
route 50
route/profil 60
mapview 70
admin 85
export 86
export/online 86
export/katalog 86
diary 87
komponenty 90
route/okna 102
mapview/okna 103
admin/okna 105
export/okna 106
diary/okna 107
app/jazyk 110
app/ikony 110
app/nastaveni 111
app/okna 120
app/hlavni 130
app 140
'

git ls-files -- '*.h' '*.cpp' ':!tests/' ':!tools/' ':!bench/' ':!fuzz/' |
  awk -v patra="$patra" '
    function patro(cesta,   slozka) {
      # The longest listed folder that holds the file.
      slozka = cesta
      sub(/\/[^\/]*$/, "", slozka)
      while (slozka != "") {
        if (slozka in p) return p[slozka]
        if (slozka !~ /\//) break
        sub(/\/[^\/]*$/, "", slozka)
      }
      return -1
    }
    BEGIN {
      n = split(patra, radky, "\n")
      for (i = 1; i <= n; i++) if (split(radky[i], r, " ") == 2) p[r[1]] = r[2]
    }
    {
      soubor = $0
      vlastni = patro(soubor)
      if (vlastni < 0) { printf "%s: folder has no floor in scripts/vrstvy.sh\n", soubor; chyby++; next }
      while ((getline radek < soubor) > 0) {
        if (radek !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        cil = radek
        sub(/^[^"]*"/, "", cil); sub(/".*$/, "", cil)
        if (cil !~ /\//) continue
        jeho = patro(cil)
        if (jeho < 0) { printf "%s: includes %s, a folder with no floor\n", soubor, cil; chyby++ }
        else if (jeho > vlastni) { printf "%s: includes %s from a higher floor\n", soubor, cil; chyby++ }
      }
      close(soubor)
    }
    END {
      if (chyby) { printf "%d include(s) against the floors\n", chyby; exit 1 }
      print "includes point down the floors"
    }'
