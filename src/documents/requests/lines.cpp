// The case's item lines on the request memos' pages: f2nob3's line list and the attachments' pages.
#include "cases/caserow.h"
#include "cases/codes.h"
#include "cases/totals.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "documents/model.h"
#include "documents/requests/requests.h"

namespace mrv::documents::requests {

namespace {

constexpr int kLineWidth = 250;

// formnum right-aligned in 20, blank for 0.
QString cell(const Decimal& v) {
    return v.isZero() ? QString(20, u' ') : formnum(v).rightJustified(20);
}

QString quantity(const Decimal& unit) {
    if (unit.isZero()) return QString(20, u' ');
    QString q = formnum(unit);
    if (q.endsWith(QStringLiteral(".00"))) q.chop(3);
    return q.rightJustified(20);
}

// number 5, item 50, quantity 20, unit 10, reference unit price 20, unit price 20, amount 20.
QString inlineLine(const db::Cursor& m2, bool inside) {
    const qint64 order = m2.number(QStringLiteral("order")).toInt64();
    QString line = order == 0 ? QString(5, u' ') : QString::number(order).rightJustified(5);
    line += db::padToChars(db::cutToChars(m2.text(QStringLiteral("raykan")), 50), 50);
    const Decimal unit = m2.number(QStringLiteral("unit"));
    line += quantity(unit);
    line += unit.isZero() ? QString(10, u' ')
                          : db::padToChars(db::cutToChars(m2.text(QStringLiteral("nameunit")), 10), 10);
    line += cell(m2.number(inside ? QStringLiteral("pric2y7") : QStringLiteral("pric2y")));
    line += cell(m2.number(inside ? QStringLiteral("perunit7") : QStringLiteral("perunit")));
    line += cell(m2.number(inside ? QStringLiteral("tsum7") : QStringLiteral("tsum")));
    return line;
}

} // namespace

int attachmentPages(int orderline) {
    return orderline <= 0 ? 1 : (orderline - 1) / 20 + 1;
}

void fillNob3Lines(const Context& c) {
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    clearln();
    const bool inside = c.row.kidpasee() == cases::kVatInside;
    auto put = [&buffer](int n, const QString& line) {
        buffer.set(QStringLiteral("ln%1").arg(n), line.leftJustified(kLineWidth, u' ', true));
    };
    if (c.row.orderline() > kInlineLines) {
        const QString text = QStringLiteral("ตามรายการที่แนบ ") +
                             QString::number(attachmentPages(c.row.orderline())) + QStringLiteral(" หน้า");
        put(1, QString(5, u' ') + db::padToChars(text, 50) +
                   QString::number(c.row.order()).rightJustified(20) + QStringLiteral("รายการ    ") +
                   QString(40, u' ') +
                   formnum(cases::caseAmount(c.row.totals(), c.row.kidpasee())).rightJustified(20));
    } else {
        // The case's lines in their order, from a view of its own: the hub's pointed line stays.
        db::Cursor& shared = session().work()[QStringLiteral("master2")];
        db::Cursor lines(session().database()->table(shared.def(), shared.table().year()));
        lines.setFilter(shared.filter());
        int n = 0;
        for (bool more = lines.top(); more && n < kInlineLines; more = lines.next())
            put(n++, inlineLine(lines, inside));
    }
    buffer.commit();
}

} // namespace mrv::documents::requests
