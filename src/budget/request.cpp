/*
 * Builds the project memo from defaults to print buffer. defaultRequest seeds a Request from the
 * shared settings rows, editAmount changes its amounts one box at a time, and fillRequestPrint
 * writes the result to the session's dta slots and to prtemp1. The amounts are not checked again
 * at printing, so changes have to go through editAmount to keep the derived ones in step.
 */
#include "budget/request.h"

#include "core/picturefile.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/cursor.h"

#include <QFileInfo>

namespace mrv::budget {

namespace {

Message refused(const char* text) {
    return {QString::fromUtf8(text), QStringLiteral("ข้อมูลไม่ถูกต้อง"), Icon::Stop, Buttons::Ok, 1};
}

QString trimmed(const QString& s) {
    return s.trimmed();
}

} // namespace

// The typed amount is tested against the other stored amounts before anything is assigned, so a
// refusal leaves the whole set as it was. From all zeros the boxes must be filled downwards:
// allocated 10000, then left 6000, then asked 2500, which gives remaining 3500 and approve 2500.
// Entering left first would be refused, since it exceeds an allocation of 0.
AmountEdit editAmount(RequestAmounts& a, AmountBox box, const Decimal& typed) {
    // The default AmountEdit is not accepted and carries no message, which tells the caller to put
    // the old value back silently.
    if (typed < Decimal(0)) return {};
    switch (box) {
    case AmountBox::Allocated:
        if (typed < a.left || typed < a.asked)
            return {false, refused("จำนวนเงิน ต้องไม่น้อยกว่า เงินเหลือจากครั้งก่อน และต้องไม่น้อยกว่าขอใช้ครั้งนี้")};
        // Nothing is recomputed here, because page 1's remaining comes from left, not from
        // allocated.
        a.allocated = typed;
        break;
    case AmountBox::Left:
        if (typed > a.allocated || typed < a.asked)
            return {false, refused("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องมากกว่าหรือเท่ากับเงินที่ขอใช้ครั้งนี้")};
        a.left = typed;
        a.remaining = a.left - a.asked;
        break;
    case AmountBox::Asked:
        if (typed > a.left || typed > a.allocated)
            return {false, refused("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องไม่เกิน เงินคงเหลือจากครั้งก่อน")};
        a.asked = typed;
        a.remaining = a.left - a.asked;
        a.approve = a.asked;
        break;
    case AmountBox::Allocated2:
        if (typed < a.used2) return {false, refused("จำนวนเงิน ต้องมากกว่าหรือเท่ากับ ใช้ไปแล้ว")};
        // Page 2 keeps its own three amounts; they are neither filled from page 1 nor compared
        // with it.
        a.allocated2 = typed;
        a.remaining2 = a.allocated2 - a.used2;
        break;
    case AmountBox::Used2:
        if (typed > a.allocated2) return {false, refused("จำนวนเงิน ต้องน้อยกว่าหรือเท่ากับ ได้รับจัดสรร")};
        a.used2 = typed;
        a.remaining2 = a.allocated2 - a.used2;
        break;
    }
    return {true, std::nullopt};
}

QString officeLine(OfficeLine kind) {
    const QString school = session().school.trimmed();
    switch (kind) {
    case OfficeLine::Address: {
        db::Cursor& k = kaddressRow();
        return school + u' ' + trimmed(k.text(QStringLiteral("tambol"))) + u' ' +
               trimmed(k.text(QStringLiteral("amper"))) + u' ' + trimmed(k.text(QStringLiteral("jungwat")));
    }
    case OfficeLine::Province:
        return school + QStringLiteral(" สังกัด") + trimmed(addressRow().text(QStringLiteral("sangkad2"))) +
               u' ' + trimmed(addressRow().text(QStringLiteral("sangkad3")));
    case OfficeLine::Department:
        return school + QStringLiteral(" สังกัด") + trimmed(addressRow().text(QStringLiteral("sangkad1")));
    }
    return school;
}

// The picture is looked up on each call, so choice 4 can give a different code once the file
// appears or goes.
int emblemCode(int chosen) {
    if (chosen == 4) {
        const QString file =
            installedPicture(kaddressRow().text(QStringLiteral("imagepp1")).trimmed(), PictureHome::Data);
        return !file.isEmpty() && QFileInfo(file).isFile() ? 4 : 5;
    }
    // Choice 4 has already returned, so 5 and anything out of range, such as 0 or 9, both end as
    // 5.
    return chosen >= 1 && chosen <= 3 ? chosen : 5;
}

bool executiveActs() {
    return addressRow().number(QStringLiteral("padmin1")).toInt64() != 1;
}

Request defaultRequest(const QDate& today) {
    db::Cursor& a = addressRow();
    auto text = [&a](const char* f) { return a.text(QString::fromLatin1(f)).trimmed(); };
    Request r;
    r.office = officeLine(OfficeLine::Address);
    r.date = today;
    r.addressee = text("admin2");
    r.purpose = QStringLiteral("จัดซื้อ");
    r.planner = {text("sadmin5"), text("admin5")};
    r.financier = {text("snhmoney"), text("nhmoney")};
    r.executive = {text("sadmin1"), text("admin1")};
    // When the executive acts, the title is split over two lines from admin2_1 and admin2_2;
    // otherwise admin2, also the addressee, fills the first and position2 stays empty.
    if (executiveActs()) {
        r.position1 = text("admin2_1");
        r.position2 = text("admin2_2");
    } else {
        r.position1 = text("admin2");
    }
    return r;
}

// A year without a number prints nothing: "12" and "2567" give "12/2567", while "" and "2567" give
// an empty line.
QString numberLine(const QString& number, const QString& year) {
    const QString n = number.trimmed(), y = year.trimmed();
    if (n.isEmpty()) return {};
    return y.isEmpty() ? n : n + u'/' + y;
}

void fillRequestPrint(const Request& r, int printMode) {
    Session& s = session();
    s.dta(slot::kPrintMode) = printMode;
    s.dta(8) = emblemCode(r.emblem);
    // Has to stay ahead of the replace at the end, which puts this memo's text into the ln fields.
    clearln();
    const RequestAmounts& m = r.amounts;
    auto digit = [](int n) { return QString::number(n); };
    const std::pair<int, QString> lines[] = {
        {1, r.office.trimmed()},
        {2, numberLine(r.number, r.numberYear)},
        {3, daytoc(r.date) + u' ' + monthtoc(r.date) + u' ' + yeartoc(r.date)},
        {4, r.addressee.trimmed()},
        {5, r.section.trimmed()},
        {6, r.project.trimmed()},
        {7, formnum(m.allocated)},
        {30, tmon(m.allocated)},
        {8, r.purpose.trimmed()},
        {9, digit(r.money)},
        {10, r.otherMoney.trimmed()},
        {11, r.project2.trimmed()},
        {12, formnum(m.left)},
        {31, tmon(m.left)},
        {13, formnum(m.asked)},
        {32, tmon(m.asked)},
        {14, formnum(m.remaining)},
        {33, tmon(m.remaining)},
        {15, formnum(m.approve)},
        {34, tmon(m.approve)},
        {16, digit(r.estimateOf)},
        {36, r.requester.rank.trimmed()},
        {17, r.requester.name.trimmed()},
        {18, r.requesterPosition.trimmed()},
        {19, digit(r.planning)},
        {37, r.planner.rank.trimmed()},
        {20, r.planner.name.trimmed()},
        {21, formnum(m.allocated2)},
        {22, formnum(m.used2)},
        {23, formnum(m.remaining2)},
        {24, digit(r.finance)},
        {38, r.financier.rank.trimmed()},
        {25, r.financier.name.trimmed()},
        {26, digit(r.decision)},
        {39, r.executive.rank.trimmed()},
        {27, r.executive.name.trimmed()},
        {28, r.position1.trimmed()},
        {35, executiveActs() ? r.position2.trimmed() : QString()},
        {29, r.reason.trimmed()},
    };
    // The fields are collected first so that a single replace writes them all to prtemp1.
    db::Assignments a;
    for (const auto& [n, text] : lines)
        a.emplace_back(QStringLiteral("ln%1").arg(n), text);
    s.work()[QStringLiteral("prtemp1")].replace(a);
}

} // namespace mrv::budget
