#pragma once
// The route search as plainly as it can be written: every selection a scan of the whole place
// list, every pass run out. The measure that the fast search is held to.

class TOblast;
class TTrasa;
class TUkazateleNaHrany;
class TUzel;
struct TFiltrHledani;

// Like TOblast::NajdiTrasu without the progress bar; a chain of links that runs in a circle is
// a failed pass.
TTrasa* NajdiTrasuLinearne(TOblast& oblast, TUzel* a, TUzel* b, const TFiltrHledani& filtr,
                           TUkazateleNaHrany& prime);
