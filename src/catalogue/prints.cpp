/*
 * Prints one page of a list, starting at the row a working-set cursor points to. Types and goods
 * go through printRowsFromCurrent(), which narrows the table to the page's records while the
 * report runs. Kinds are instead written as text lines into the print buffer and printed from
 * there. Each caller then decides where the cursor stands, which settles where the next print
 * begins.
 */
#include "catalogue/prints.h"

#include "catalogue/codes.h"
#include "catalogue/locks.h"
#include "catalogue/matching.h"
#include "catalogue/prices.h"
#include "catalogue/upkeep.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "db/database.h"

#include <vector>

namespace mrv::catalogue {

PagePrinted printRowsFromCurrent(const QString& layout, const QString& alias, int rows, PrintTarget target,
                                 const QString& pdfFile) {
    db::Cursor& c = session().work()[alias];
    c.revert();
    PagePrinted out;
    // With no current row nothing is printed, and the result keeps reachedEnd false and last 0. It
    // also guarantees that page.back() below has an element.
    if (c.eof()) return out;
    std::vector<qint64> page;
    // The step to the next row also runs after the last wanted one, so reachedEnd is true as well
    // when exactly `rows` rows were left.
    for (bool ok = true; ok && int(page.size()) < rows; ok = c.next())
        page.push_back(c.recno());
    out.reachedEnd = c.eof();
    out.last = page.back();
    const db::Filter before = c.filter();
    c.setFilter(before && recnosFilter(page));
    // Puts the filter back on every way out, after printReport() has run. The filter goes first,
    // so that go() works on the table as it was before the print. `before` is declared earlier and
    // therefore outlives this object.
    struct Restore {
        db::Cursor& c;
        const db::Filter& before;
        qint64 last;
        ~Restore() {
            c.setFilter(before);
            c.go(last);
        }
    } restore{c, before, out.last};
    out.printed = printReport(layout, alias, target, true, pdfFile);
    return out;
}

bool printTypeList(Register r, PrintTarget target, const QString& pdfFile) {
    const RegisterDef& d = registerDef(r);
    db::Cursor& types = session().work()[d.typeAlias];
    types.revert();
    types.setFilter({});
    // Noted before the print, which leaves the cursor on the last row printed. The check against
    // reccount() below skips the return when the position lay beyond the last record.
    const qint64 pointed = types.recno();
    session().dta(33) = number(r);
    const PagePrinted p =
        printRowsFromCurrent(QStringLiteral("repd101"), d.typeAlias, kTypeListRows, target, pdfFile);
    if (pointed <= types.reccount()) types.go(pointed);
    return p.printed;
}

QString kindPageLine(const db::Cursor& kind, Register r, int yy) {
    QString line = fitted(kind.text(QStringLiteral("chanit")), kKindCodeWidth) +
                   fitted(kind.text(QStringLiteral("n_chanit")), 50);
    // Durable lines end after code and name, 7 + 50 = 57 characters, so yy plays no part in them.
    if (r == Register::Durable) return line;
    line += fitted(kind.text(QStringLiteral("size")), 35) + fitted(kind.text(QStringLiteral("unit")), 10) +
            fitted(kind.text(QStringLiteral("place")), 35) + fitted(kind.text(QStringLiteral("code")), 13) +
            str(kind.number(yearlyField(YearlyLevel::Highest, yy)), 12, 2) +
            str(kind.number(yearlyField(YearlyLevel::Lowest, yy)), 12, 2);
    return line;
}

bool printKindPage(Register r, PrintTarget target, const QString& pdfFile) {
    Session& s = session();
    const RegisterDef& d = registerDef(r);
    db::Cursor& types = s.work()[d.typeAlias];
    db::Cursor& kinds = s.work()[d.kindAlias];
    kinds.revert();
    const int yy = s.y_sele.toInt();
    const int lines = r == Register::Consumables ? kConsumableKindLines : kDurableKindLines;
    // Carried out of the block because the pointer is moved only after the lock's scope has ended.
    // The print also runs outside that scope.
    bool ranOut = false;
    {
        LockSet lock(*s.database(), {wholeTable(kinds.table())});
        if (!lock) return false;
        clearln();
        db::Cursor& buffer = s.work()[QStringLiteral("prtemp1")];
        db::Assignments filled;
        int n = 0;
        // Checking eof first lets a type without kinds through with no lines filled. Otherwise the
        // kinds go to ln1, ln2 and so on, and a short page leaves the remaining fields as
        // clearln() left them.
        for (bool ok = !kinds.eof(); ok && n < lines; ok = kinds.next())
            filled.emplace_back(QStringLiteral("ln%1").arg(++n), kindPageLine(kinds, r, yy));
        ranOut = kinds.eof();
        if (!filled.empty()) buffer.replace(filled);
    }
    // The next page starts at the kind after the last one printed, or again at the type's first.
    if (ranOut) kinds.top();
    s.dta(11) = types.eof() ? QString() : QString::number(codeNumber(types.text(QStringLiteral("idno"))));
    s.dta(12) = types.eof() ? QString() : types.text(d.typeName);
    return printReport(r == Register::Consumables ? QStringLiteral("repd102") : QStringLiteral("repd202"),
                       QStringLiteral("prtemp1"), target, false, pdfFile);
}

bool printGoodsList(int sortOption, PrintTarget target, const QString& pdfFile) {
    session().dta(6) = sortOption;
    db::Cursor& sinka = session().work()[QStringLiteral("sinka")];
    const PagePrinted p = printRowsFromCurrent(QStringLiteral("rebarcode"), QStringLiteral("sinka"),
                                               kGoodsListRows, target, pdfFile);
    // When rows remain, the pointer stays on the last one printed: after rows 1 to 28, a further
    // print starts at row 28. An empty list leaves reachedEnd false, so the cursor is not moved.
    if (p.reachedEnd) sinka.top();
    return p.printed;
}

} // namespace mrv::catalogue
