#pragma once
// A list of map objects with one cursor; the area's instance is the master list of its objects.

#include "model/SeznamUkazatelu.h"

class TEntita;

// Destroying the list deletes no object.
class TUkazateleNaEntity : public TSeznamUkazatelu<TEntita> {};

extern template class TSeznamUkazatelu<TEntita>;
