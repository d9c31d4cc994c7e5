#include "documents/continuation.h"

#include "core/numtext.h"
#include "core/session.h"
#include "core/thaitext.h"

namespace mrv::documents::continuation {

namespace {

constexpr int kBufferLines = 101;
constexpr int kLineWidth = 250;

QString lineField(int n) {
    return QStringLiteral("ln%1").arg(n);
}

QString cell(const Decimal& v) {
    return v.isZero() ? QString(20, u' ') : formnum(v).rightJustified(20);
}

QString amountField(int vatMode) {
    return vatMode == 1 ? QStringLiteral("tsum7") : QStringLiteral("tsum");
}

// The buffer blanked as pending edits of its one record.
db::Cursor& blankBuffer() {
    db::Cursor& buf = session().work()[QStringLiteral("prtemp1")];
    if (buf.eof()) buf.top(); // the buffer's one record
    const QString blank(kLineWidth, u' ');
    for (int n = 0; n < kBufferLines; ++n)
        buf.set(lineField(n), blank);
    return buf;
}

int vatModeOf(const db::Cursor& m1) {
    return m1.number(QStringLiteral("kidpasee")) == Decimal(1) ? 1 : 2;
}

// The case's stored totals of the VAT mode, as the document sheet and the last sheet show them.
void caseTotals(const db::Cursor& m1, bool vatLines) {
    auto& dta = session().dta;
    const bool inside = vatModeOf(m1) == 1;
    auto stored = [&](const char* in, const char* onTop) {
        return m1.number(QString::fromLatin1(inside ? in : onTop));
    };
    const Decimal total = stored("total7sum", "totalsum");
    dta.set(23, Decimal(vatLines ? 1 : 0));
    dta.set(14, total);
    dta.set(25, vatLines ? stored("total7", "total") : Decimal());
    dta.set(24, vatLines ? stored("total7vat", "totalvat") : Decimal());
    dta.set(27, !vatLines ? QString()
                : inside  ? QStringLiteral("(ราคารวมภาษี)")
                          : QStringLiteral("(ราคาไม่รวมภาษี)"));
    dta.set(15, u'(' + tmon(total).trimmed() + u')');
    dta.set(16, QString());
    dta.set(26, QString());
}

} // namespace

QString linePrintRow(const db::Cursor& line, int vatMode) {
    const bool inside = vatMode == 1;
    const qint64 order = line.number(QStringLiteral("order")).toInt64();
    QString row = order == 0 ? QString(5, u' ') : strInt(order, 5);
    row += line.text(QStringLiteral("raykan")).leftJustified(50, u' ', true);
    const Decimal unit = line.number(QStringLiteral("unit"));
    if (unit.isZero()) {
        row += QString(30, u' ');
    } else {
        QString q = formnum(unit);
        if (q.endsWith(QStringLiteral(".00"))) q.chop(3);
        row += q.rightJustified(20);
        row += line.text(QStringLiteral("nameunit")).leftJustified(10, u' ', true);
    }
    row += cell(line.number(inside ? QStringLiteral("pric2y7") : QStringLiteral("pric2y")));
    row += cell(line.number(inside ? QStringLiteral("perunit7") : QStringLiteral("perunit")));
    row += cell(line.number(amountField(vatMode)));
    return row;
}

int sheetCount(int lines) {
    return std::max(0, lines - 1) / kSheetLines + 1;
}

void fillDocumentSheet(int limit, bool vatLines) {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    db::Cursor& m2 = s.work()[QStringLiteral("master2")];
    db::Cursor& buf = blankBuffer();
    const int mode = vatModeOf(m1);
    const int lines = int(m1.number(QStringLiteral("orderline")).toInt64());
    caseTotals(m1, vatLines);
    if (lines > limit) {
        QString pointer(5, u' ');
        pointer +=
            (QStringLiteral("ตามรายการที่แนบ ") + QString::number(sheetCount(lines)) + QStringLiteral(" หน้า"))
                .leftJustified(50, u' ', true);
        pointer += QString::number(m1.number(QStringLiteral("order")).toInt64()).rightJustified(20);
        pointer += QStringLiteral("รายการ    ") + QString(40, u' ');
        pointer += formnum(s.dta.number(14)).rightJustified(20);
        buf.set(lineField(1), pointer);
    } else {
        int n = 1;
        for (bool more = m2.top(); more && n < kBufferLines; more = m2.next())
            buf.set(lineField(n++), linePrintRow(m2, mode));
    }
    buf.commit();
}

void fillContinuationSheet(int page, bool vatLines, int headingKind, const QString& number,
                           const QDate& date) {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    db::Cursor& m2 = s.work()[QStringLiteral("master2")];
    db::Cursor& buf = blankBuffer();
    const int mode = vatModeOf(m1);
    const QString amount = amountField(mode);
    const int lines = int(m1.number(QStringLiteral("orderline")).toInt64());
    const int sheets = sheetCount(lines);
    page = std::clamp(page, 1, sheets);
    s.dta.set(19, QStringLiteral("%1/%2").arg(page).arg(sheets));

    Decimal brought, onPage;
    bool more = m2.top();
    int first = 0;
    if (page > 1) {
        for (int i = 0; i < kSheetLines * (page - 1) && more; ++i) {
            brought += m2.number(amount);
            more = m2.next();
        }
        QString line(5, u' ');
        line += (QString(10, u' ') + QStringLiteral("ยอดยกมา")).leftJustified(50, u' ');
        line += QString(70, u' ') + formnum(brought.round(2)).rightJustified(20);
        buf.set(lineField(0), line);
        first = 1;
    }
    for (int n = 0; n < kSheetLines && more; ++n) {
        buf.set(lineField(first + n), linePrintRow(m2, mode));
        onPage += m2.number(amount);
        more = m2.next();
    }
    buf.commit();

    if (!more) {
        caseTotals(m1, vatLines);
    } else {
        const Decimal carried = (brought + onPage).round(2);
        const Decimal rate = m1.number(QStringLiteral("pasee"));
        const Decimal hundred(100);
        Decimal total = carried, before, vat;
        QString label16, label26, basis;
        if (vatLines && mode == 1) {
            before = (carried * hundred / (hundred + rate)).round(2);
            vat = total - before;
            label16 = QStringLiteral("(ยอดยกไป)");
            basis = QStringLiteral("(ราคารวมภาษี)");
        } else if (vatLines) {
            before = carried;
            vat = (carried * rate / hundred).round(2);
            total = before + vat;
            label26 = QStringLiteral("(ยอดยกไป)");
            basis = QStringLiteral("(ราคาไม่รวมภาษี)");
        } else {
            label16 = QStringLiteral("ยอดยกไป");
        }
        s.dta.set(23, Decimal(vatLines ? 1 : 0));
        s.dta.set(14, total);
        s.dta.set(25, before);
        s.dta.set(24, vat);
        s.dta.set(15, QString());
        s.dta.set(16, label16);
        s.dta.set(26, label26);
        s.dta.set(27, basis);
    }
    s.dta.set(28, Decimal(headingKind));
    s.dta.set(46, number);
    s.dta.set(47, date);
}

} // namespace mrv::documents::continuation
