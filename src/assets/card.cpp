/*
 * Turns the current row of the session's `sub` cursor into a printed asset card. buildCard writes
 * the asset and its `lisub` schedule into the print buffer as fixed-width lines and reports which
 * slots are filled. sheetFlags and pictureFlags turn box choices into digit strings, and printCard
 * hands the string in its settings to the layout through a session slot. Cursors, buffer and slots
 * are shared session state, so the `sub` row must not move between building the card and printing
 * it.
 */
#include "assets/card.h"

#include "assets/linetext.h"
#include "assets/messages.h"
#include "assets/pictures.h"

#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "db/scopedlock.h"
#include "posting/registers.h"

namespace mrv::assets {

namespace {

db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// Keeps the last decimal digit only, so the code takes one column whatever the number: 12 gives
// "2".
QString digit(const db::Cursor& c, const char* f) {
    return QString::number(c.number(QString::fromLatin1(f)).toInt64()).right(1);
}

// The date fills the first 18 columns and the period text starts at column 18; scheduleCaption and
// the presence test in buildCard cut the line at these offsets. A zero accumulated amount becomes
// 14 blanks, which keeps the later columns in place.
QString scheduleLine(const db::Cursor& l) {
    const Decimal accumulated = l.number(QStringLiteral("s_sub"));
    return dateText18(l.date(QStringLiteral("day1"))) + padded(l.text(QStringLiteral("raykan")), 50) +
           (accumulated.isZero() ? QString(14, u' ') : amountText(accumulated)) +
           amountText(l.number(QStringLiteral("sut_sub"))) + padded(l.text(QStringLiteral("notesub")), 20);
}

} // namespace

QString scheduleCaption(const QString& line) {
    if (line.left(43).trimmed().isEmpty()) return QStringLiteral("ไม่มีข้อมูล");
    return QStringLiteral("พิมพ์ ") + line.left(18).trimmed() + u' ' + line.mid(18, 25).trimmed();
}

CardBuffer buildCard() {
    Session& s = session();
    db::Cursor& a = cursor("sub");
    CardBuffer out;
    // Lines left out below, such as unused schedule slots or ln39 and ln40 of a usable asset, stay
    // blank only because the buffer is cleared here.
    clearln();
    db::Assignments lines;
    const auto text = [&](const char* f, int w) { return padded(a.text(QString::fromLatin1(f)), w); };
    const auto money = [&](const char* f, int w = 14) {
        return amountText(a.number(QString::fromLatin1(f)), w);
    };
    const bool handMade = a.number(QStringLiteral("code")).toInt64() == 2;
    const QString year = a.text(QStringLiteral("yearngob")).trimmed();
    out.origin = handMade ? QStringLiteral("สร้างเอง/") + year
                          : QStringLiteral("ใบเสร็จ ") +
                                QString::number(a.number(QStringLiteral("m_idno")).toInt64()) + u'/' + year;
    lines.emplace_back(QStringLiteral("ln31"), out.origin);
    // The two boxes below are cut out of this line by position: link 0 to 10, date 11 to 28, order
    // 29 to 33. Changing a width here means changing both mid() calls.
    const QString ln32 = text("link", 11) + dateText18(a.date(QStringLiteral("d_long"))) +
                         rightAligned(QString::number(a.number(QStringLiteral("order")).toInt64()), 5) +
                         text("typepd3", 5) + u' ' + text("n_typepd3", 50) + text("chanit", 7) + u' ' +
                         text("n_chanit", 50);
    out.receiptDate = ln32.mid(11, 18).trimmed();
    out.receiptLine = ln32.mid(29, 5).trimmed();
    lines.emplace_back(QStringLiteral("ln32"), ln32);
    lines.emplace_back(QStringLiteral("ln33"),
                       text("raykan", 50) + text("codesinka", 30) + text("laksana", 50) + text("runbab", 50));
    lines.emplace_back(QStringLiteral("ln34"),
                       rightAligned(QString::number(a.number(QStringLiteral("idno_part")).toInt64()), 3) +
                           u' ' + text("yopart", 15) + text("ran", 70));
    lines.emplace_back(QStringLiteral("ln35"), text("add1", 100) + text("tel1", 20));
    lines.emplace_back(QStringLiteral("ln36"), digit(a, "ngob") + text("n_ngob", 50));
    lines.emplace_back(QStringLiteral("ln37"),
                       digit(a, "dyma") + text("n_dyma", 50) + digit(a, "bab") + text("n_bab", 50));
    lines.emplace_back(QStringLiteral("ln38"), dateText18(a.date(QStringLiteral("day1"))) +
                                                   text("agasan", 19) + text("raykan", 50) + money("unit") +
                                                   money("perunit") + money("s_total") + text("y_use", 2) +
                                                   money("p_sub", 6) + money("y_sub") + money("s_sub") +
                                                   money("sut_sub") + text("notesub", 20));
    // Both conditions are needed: an asset with a life, or one whose status1 is 1, gets no status
    // line.
    const bool unusable = a.text(QStringLiteral("y_use")).trimmed().isEmpty() &&
                          a.number(QStringLiteral("status1")).toInt64() != 1;
    if (unusable) {
        const QDate since = a.date(QStringLiteral("d_status1"));
        lines.emplace_back(QStringLiteral("ln39"), QStringLiteral("ใช้งานไม่ได้") + dateText18(since));
        lines.emplace_back(QStringLiteral("ln40"), QStringLiteral("ปีงบประมาณ") + day_ngob(since));
    }
    out.statusLine = unusable;
    lines.emplace_back(QStringLiteral("ln%1").arg(kPicture1Line),
                       pictureFile(a.text(QStringLiteral("picture1"))));
    lines.emplace_back(QStringLiteral("ln%1").arg(kPicture2Line),
                       pictureFile(a.text(QStringLiteral("picture2"))));

    db::Cursor& l = cursor("lisub");
    // The filter stays on the shared `lisub` cursor after the return, and the later top() leaves
    // it on the first schedule row.
    l.setFilter(posting::scheduleOf(a.text(QStringLiteral("link"))));
    std::vector<QString> rows;
    for (bool ok = l.top(); ok && int(rows.size()) < kScheduleSlots; ok = l.next())
        rows.push_back(scheduleLine(l));
    l.top();
    for (int k = 0; k < kScheduleSlots; ++k) {
        const QString line = k < int(rows.size()) ? rows[size_t(k)] : QString();
        if (!line.isEmpty()) lines.emplace_back(QStringLiteral("ln%1").arg(k + 1), line);
        // Judged on date and the first 25 characters of the period, the same 43 columns the
        // caption uses, so a row holding amounts alone counts as absent.
        out.present[size_t(k)] = !line.left(43).trimmed().isEmpty();
        out.captions[size_t(k)] = scheduleCaption(line);
        // k counts from 0, so k = 13 is ln14, the first line of the second sheet.
        if (k >= kLinesPerSheet && out.present[size_t(k)]) out.secondSheet = true;
    }
    s.work()[QStringLiteral("prtemp1")].replace(lines);
    s.dta(7) = out.secondSheet;
    return out;
}

// The order is heading, details, the lines, then status. A null `status` adds no digit at all,
// which differs from a false one: heading on, details off, lines on and off gives "1010", and a
// false status makes it "10100".
QString sheetFlags(bool heading, bool details, const std::vector<bool>& lines, const bool* status) {
    QString f;
    f += heading ? u'1' : u'0';
    f += details ? u'1' : u'0';
    for (bool b : lines)
        f += b ? u'1' : u'0';
    if (status) f += *status ? u'1' : u'0';
    return f;
}

// A picture's digit needs both its box and its file, while its caption depends on the box alone.
// With heading, place1, picture1 and caption1 ticked, file1 missing and the rest off, the result
// is "1101000".
QString pictureFlags(bool heading, bool place1, bool picture1, bool caption1, bool place2, bool picture2,
                     bool caption2, bool file1, bool file2) {
    return sheetFlags(heading, place1, {picture1 && file1, caption1, place2, picture2 && file2, caption2},
                      nullptr);
}

Printed printCard(CardPrint which, const CardSettings& settings, PrintTarget target, const QString& pdfFile) {
    Session& s = session();
    db::Cursor& a = cursor("sub");
    {
        // The lock ends with this block, so it is not held while the report runs. A row that is
        // gone, deleted or marked with "*" returns before any slot is changed.
        const db::RowLock lock(a, db::Wait::Forever);
        if (a.eof() || a.deleted() || a.text(QStringLiteral("del")).startsWith(u'*')) {
            s.message(messages::writeConflict());
            return Printed::Freed;
        }
    }
    s.dta(5) = settings.mode;
    s.dta(6) = settings.flags;
    QString layout;
    switch (which) {
    case CardPrint::Sheet1:
    case CardPrint::Sheet2: {
        const bool second = which == CardPrint::Sheet2;
        s.dta(8) = second ? 2 : 1;
        // Sheet 2 is labelled "2/2" whatever settings.secondSheet says; that setting only decides
        // between "1/2" and "1/1" for the first sheet.
        s.dta(20) = second                 ? QStringLiteral("2/2")
                    : settings.secondSheet ? QStringLiteral("1/2")
                                           : QStringLiteral("1/1");
        layout = QStringLiteral("resub101");
        break;
    }
    case CardPrint::Back:
        layout = QStringLiteral("resub103");
        break;
    case CardPrint::Pictures:
        layout = QStringLiteral("resub109");
        break;
    }
    // For the back page these two slots, like dta(8) and dta(20), keep whatever an earlier print
    // left in them.
    if (which != CardPrint::Back) {
        s.dta(9) = settings.affiliation.trimmed();
        s.dta(10) = settings.unit.trimmed();
    }
    return printReport(layout, QStringLiteral("sub"), target, false, pdfFile) ? Printed::Printed
                                                                              : Printed::NotPrinted;
}

} // namespace mrv::assets
