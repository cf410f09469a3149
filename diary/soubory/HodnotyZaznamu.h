#pragma once
// The value texts of the diary and the service log: days, times of day and durations, numbers,
// as the files hold them and as their list rows show them.

#include <QDate>
#include <QString>
#include <QStringView>

#include "model/Texty.h"

// "5.3.2008": day and month without leading zeros, the year in four digits.
QString DenNaText(const QDate& den);
// Day, month and year separated by ".", blanks around them ignored; a year of two digits falls in
// the hundred years that begin 50 years before this year. False for anything not a valid day.
bool TextNaDen(QStringView text, QDate& den);
// The same, the two-digit years counted from the year given as this year.
bool TextNaDen(QStringView text, QDate& den, int letos);
// "05.03.2008", as the lists show a day.
QString DenRadku(const QDate& den);

// A fraction of a day as "hh:mm": rounded to the millisecond, the seconds and whole days dropped.
QString CasNaText(double zlomekDne);
// Hours and minutes, and optionally seconds, joined by ":", within one day; false otherwise.
bool TextNaCas(QStringView text, double& zlomekDne);
