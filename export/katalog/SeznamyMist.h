#pragma once
// The places of an area for the catalogue's web pages: a ";"-separated table and an insert
// statement of their names into the table "mista". Places without a name are left out.

#include <QString>
#include <QStringList>

class TOblast;

// Id, name, latitude, longitude and elevation, appended to the table, so that runs over several
// areas build one table. A name holding ";", a double quote or a line break is quoted, its
// quotes doubled, so that it cannot split its line. False with the reason naming the file.
bool PridejMistaDoTabulky(TOblast& oblast, const QString& soubor, QString& chyba);

// The head of the statement, then one value row per place, each ending with ",", the last too;
// the file is written anew. A name holding an apostrophe is left out and goes to vynechana.
bool ZapisSeznamMist(TOblast& oblast, const QString& soubor, QStringList& vynechana,
                     QString& chyba);
