#pragma once
// A small picture painted in code: a transparent square and an antialiased painter on it.

#include <QPixmap>

#include <functional>

class QPainter;

QPixmap NamalujIkonu(int velikost, const std::function<void(QPainter&)>& kresba);
