/*
 * Installs an answerer that captures this object, so the destructor puts the previous one back
 * before the queues are destroyed.
 */
#include "model/ScenarZprav.h"

TScenarZprav::TScenarZprav(TFZprava& zprava, QList<int> odpovedi)
    : zprava_(zprava), odpovedi_(std::move(odpovedi)) {
  predchozi_ = zprava_.NastavOdpovidace([this](const TDotaz& dotaz) {
    dotazy_.append(dotaz);
    return odpovedi_.isEmpty() ? dotaz.Predvolba : odpovedi_.takeFirst();
  });
}

TScenarZprav::~TScenarZprav() { zprava_.NastavOdpovidace(std::move(predchozi_)); }
