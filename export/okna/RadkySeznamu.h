#pragma once
// A report list as the page writers take it: its name, its columns with their alignment and its
// rows with each cell's text and image index.

#include "export/soubory/TabulkaHtml.h"

class QTreeWidget;

TSeznamHtml RadkySeznamu(const QTreeWidget& seznam);
