/*
 * Instantiates the pointer list for map objects, in one place.
 */
#include "model/UkazateleNaEntity.h"

#include "model/Entita.h"
#include "model/SeznamUkazateluImpl.h"

template class TSeznamUkazatelu<TEntita>;
