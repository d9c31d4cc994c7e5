#pragma once
// The fixed-position texts of the asset prints' buffer lines: texts cut or padded to their positions,
// numbers right-aligned, and the date and amount forms the card and the unit lists share.
#include "db/decimal.h"

#include <QDate>
#include <QString>

namespace mrv::assets {

// Cut or padded with blanks to `width` characters.
QString padded(const QString& text, int width);
// Right-aligned in `width` characters (cut on the left when longer).
QString rightAligned(const QString& text, int width);
// Day, month name and Buddhist year, single blanks between ("5 มกราคม 2563"); not padded.
QString dateWords(const QDate& date);
// The same padded to 18 positions (a two-digit day in February fills them all).
QString dateText18(const QDate& date);
// formnum's text right-aligned in `width` positions ("1,234.50").
QString amountText(const Decimal& value, int width = 14);

} // namespace mrv::assets
