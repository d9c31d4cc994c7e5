// The slip lines as the slips print them: the 98- or 118-character print line, the summary line of a
// slip with continuation sheets, what each sheet holds, and the sheet in the print buffer.
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "documents/slips/slips.h"

namespace mrv::documents::slips {

namespace {

constexpr int kBufferWidth = 250;

// Cuts before it pads, so the result has exactly `width` characters and the columns after it stay
// in line.
QString column(const QString& text, int width) {
    return db::padToChars(db::cutToChars(text, width), width);
}

db::Cursor& shared() {
    return session().work()[QStringLiteral("lichkout")];
}

} // namespace

// Reads through a cursor of its own on the shared cursor's table and year, so the filter and the
// current row behind the grid do not move.
std::vector<SlipLine> slipLines(qint64 id) {
    db::Cursor& s = shared();
    db::Cursor c(session().database()->table(s.def(), s.table().year()));
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
    std::vector<SlipLine> out;
    for (bool more = c.top(); more; more = c.next())
        out.push_back({c.recno(), c.number(QStringLiteral("order")).toInt64(),
                       c.text(QStringLiteral("chkname")), c.number(QStringLiteral("unit")),
                       c.number(QStringLiteral("unitout")), c.text(QStringLiteral("nameunit")),
                       c.text(QStringLiteral("note"))});
    return out;
}

// Rounds up: the -1 keeps a count that is an exact multiple of kSheetLines from opening an empty
// last sheet. Zero lines give 0 sheets.
int continuationSheets(qint64 lines) {
    return lines <= kFirstSheetLines ? 0 : int((lines - 1) / kSheetLines) + 1;
}

// Whole amounts lose their decimals, so 12.00 becomes 12 while 12.50 stays as it is.
QString quantityText(const Decimal& q) {
    QString t = formnum(q);
    if (t.endsWith(QStringLiteral(".00"))) t.chop(3);
    return t.rightJustified(20);
}

// The widths are 6 + 50 + 20 + 10 + 12 = 98, and 20 more with the requested quantity. The layouts'
// columns and summaryLine depend on them.
QString printLine(const SlipLine& l, bool requested) {
    QString line = QString::number(l.order).rightJustified(6) + column(l.text, 50) + quantityText(l.granted) +
                   column(l.unit, 10) + column(l.note, 12);
    if (requested) line += quantityText(l.requested);
    return line;
}

// Keeps to the columns of printLine: the line count stands in the quantity column, and the word
// after it is filled to the unit's 10 characters.
QString summaryLine(int sheets, qint64 lines, bool requested) {
    QString line =
        QString(6, u' ') +
        column(QStringLiteral("ตามรายการที่แนบ ") + QString::number(sheets) + QStringLiteral(" หน้า "), 50) +
        QString::number(lines).rightJustified(20) + QStringLiteral("รายการ    ") + QString(12, u' ');
    if (requested) line += QString(20, u' ');
    return line;
}

// Once there are continuation sheets, the first sheet holds the summary alone and sheet 1 starts
// again at the first line, so no line is lost. The sheet count comes from orderberg but the rows
// from `lines`; a sheet beyond them comes back empty.
QStringList sheetLines(const std::vector<SlipLine>& lines, qint64 orderberg, int sheet, bool requested) {
    const int sheets = continuationSheets(orderberg);
    QStringList out;
    if (sheet == 0) {
        if (sheets > 0) return {summaryLine(sheets, orderberg, requested)};
        for (size_t i = 0; i < lines.size() && i < size_t(kFirstSheetLines); ++i)
            out << printLine(lines[i], requested);
        return out;
    }
    for (size_t i = size_t(kSheetLines) * size_t(sheet - 1); i < lines.size() && out.size() < kSheetLines;
         ++i)
        out << printLine(lines[i], requested);
    return out;
}

void fillSheet(qint64 id, qint64 orderberg, int sheet, bool requested) {
    QStringList rows;
    {
        // The lock covers only the reading and formatting of the lines; it is released at the end
        // of this block, before the buffer is written.
        const db::TableLock lock(shared().table());
        rows = sheetLines(slipLines(id), orderberg, sheet, requested);
    }
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    // Runs before the loop, which sets only as many ln fields as there are rows. Each row is
    // padded or cut to 250 characters, and row 0 goes to ln1.
    clearln();
    for (int n = 0; n < rows.size(); ++n)
        buffer.set(QStringLiteral("ln%1").arg(n + 1), rows[n].leftJustified(kBufferWidth, u' ', true));
    buffer.commit();
}

} // namespace mrv::documents::slips
