#pragma once
// What an open area takes over from a neighbour joined into it, once the seams are cut: the
// neighbour's places, paths, map objects and media with their ids in the neighbour's range,
// and its links to further areas.

#include <QList>
#include <QtGlobal>

class TOblast;
class TPrubeh;
class TUkazateleNaUzly;

// Every place of o but its seam places (sousedovy) is copied into t, by display name; paths
// that ended at a seam place of o end at the place of t's seam places (svoje) whose seam names
// it, the last of them in svoje. The bar moves 5 for each of places, paths, map objects and
// media.
void PrevezmiObsah(TOblast& t, TOblast& o, TUkazateleNaUzly& svoje, TUkazateleNaUzly& sousedovy,
                   TPrubeh* prubeh);
// o's links become t's, owned by o and running along o's box edges; then no link of t names an
// area of spojene.
void PrevezmiSpoje(TOblast& t, const TOblast& o, const QList<qint32>& spojene);
