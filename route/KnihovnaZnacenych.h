#pragma once
// The marked-routes library: the trails named in the designations of an area's paths, each
// walked from one end to the other into a route named by its number.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TOblast;
class TTrasa;
class TUkazateleNaTrasy;

// The trail numbers and names of a designation, in order. A blank ends a token that holds a
// digit or a single character, and one followed by a digit; other blanks stay inside a name of
// several words. The blanks that end tokens are dropped, and no token is empty.
QStringList TokenyOznaceni(const QString& oznaceni);

// One route per trail of the area's paths, in the order of the paths that first name it: named
// by the token, noted "first place -> last place", difficulty and type 0, id -1. A trail walked
// from either of its ends again, or around a circle again, is made once; two trails of one number
// that share no end both appear.
std::unique_ptr<TUkazateleNaTrasy> KnihovnaZnacenych(TOblast& oblast);

// Lets vyber pick one route of the area's library, or null for none, and returns a deep copy of
// it, owned by the caller, or null. The library goes when the call ends.
TTrasa* OtevriZnacenouTrasu(TOblast& oblast,
                            const std::function<TTrasa*(TUkazateleNaTrasy& knihovna)>& vyber);
