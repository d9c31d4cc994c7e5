#pragma once
// A case of year 67 opened as the case hub opens it for the receipt editor (master1 on the case,
// master2 filtered to its lines, dta(51), dta(53), dta(57)-dta(59)), with helpers for its lines, a
// small catalogue, and the receipt as the editor holds it.
#include "cases/hub.h"
#include "cases/newcase.h"
#include "data/sinka.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/codec.h"
#include "receipt/lines.h"
#include "receipt/receipt.h"

#include "cases/casefixture.h"

namespace mrv::test {

inline cases::NewCaseChoice purchase() {
    return {cases::Kind::Purchase, cases::Character::New, cases::Method::Specific, {}, {}};
}

class ReceiptTest : public CaseYearTest {
protected:
    // This machine opens the year and a new case of `kind` in the hub.
    void openCase(const cases::NewCaseChoice& kind = purchase()) {
        start();
        ASSERT_EQ(cases::createCase(kind, cases::expectedId(), QDate(2024, 2, 4)).outcome,
                  cases::CreateOutcome::Created);
        reopen();
    }
    // The hub shows the case again (after lines were put in by hand): slots, filter, fingerprint.
    void reopen() {
        hub = std::make_unique<cases::Hub>([](const QString&) { return true; }, [](const QString&) {});
        hub->open();
        hub->refresh();
    }

    receipt::Receipt receipt() { return {master1(), master2(), s->dta.text(cases::slot::kFingerprint), {}}; }

    // A line of case `idno` stored by hand at the end of master2.
    qint64 line(qint64 idno, int order, const QString& text, const char* codeown = "",
                const db::Assignments& more = {}) {
        return table(data::master2())
            ->append(caseLine(idno, order, text, QString::fromLatin1(codeown), more));
    }
    qint64 freeRow() {
        auto t = table(data::master2());
        const qint64 r = t->append(receipt::freeRowValues());
        t->setDeleted(r, true);
        return r;
    }
    // The case's counters as stored.
    void setCounters(int order, int orderline) {
        table(data::master1())
            ->write(1, {{QStringLiteral("order"), order}, {QStringLiteral("orderline"), orderline}});
    }

    // The case's lines in line order as "order:text" (texts trimmed), each with its record.
    QStringList lines(qint64 idno = 1) {
        QStringList out;
        for (const receipt::ReceiptLine& l : receipt::caseLines(table(data::master2()), idno))
            out << QStringLiteral("%1:%2@%3").arg(l.order).arg(l.raykan.trimmed()).arg(l.recno);
        return out;
    }
    QString storedText(qint64 recno, const char* f) { return db::rtrimmed(stored(recno, f).toText()); }
    Decimal storedNumber(qint64 recno, const char* f) { return stored(recno, f).toNumber(); }
    db::Value lineField(qint64 recno, const char* f) {
        return field(*table(data::master2()), recno, QString::fromLatin1(f));
    }

    // --- a small catalogue: consumable type 00001 with kind 0000001, durable type 00010 with kind
    // 0000002, and the goods barcodes of the test.
    void catalogue() {
        auto db = s->database();
        db->table(data::typd1())
            ->append({{QStringLiteral("idno"), QStringLiteral("00001")},
                      {QStringLiteral("typepd1"), QStringLiteral("วัสดุสำนักงาน")}});
        db->table(data::typd11())
            ->append({{QStringLiteral("bar"), QStringLiteral("1000010000001")},
                      {QStringLiteral("typepd1"), QStringLiteral("00001")},
                      {QStringLiteral("chanit"), QStringLiteral("0000001")},
                      {QStringLiteral("n_chanit"), QStringLiteral("กระดาษถ่ายเอกสาร A4")},
                      {QStringLiteral("size"), QStringLiteral("80 แกรม")},
                      {QStringLiteral("unit"), QStringLiteral("รีม")},
                      {QStringLiteral("place"), QStringLiteral("ห้องพัสดุ")},
                      {QStringLiteral("code"), QStringLiteral("A4-80")},
                      {QStringLiteral("n_high67"), Decimal(50)},
                      {QStringLiteral("n_low67"), Decimal(5)},
                      {QStringLiteral("konglear67"), Decimal(12)},
                      {QStringLiteral("pklang67"),
                       prices({"107.00", "", "128.40", "", "", "", "100.00", "", "120.00"})}});
        db->table(data::typd3())
            ->append({{QStringLiteral("idno"), QStringLiteral("00010")},
                      {QStringLiteral("typepd3"), QStringLiteral("ครุภัณฑ์คอมพิวเตอร์")}});
        db->table(data::typd31())
            ->append({{QStringLiteral("bar"), QStringLiteral("3000100000002")},
                      {QStringLiteral("typepd3"), QStringLiteral("00010")},
                      {QStringLiteral("chanit"), QStringLiteral("0000002")},
                      {QStringLiteral("n_chanit"), QStringLiteral("เครื่องพิมพ์เลเซอร์")},
                      {QStringLiteral("unit"), QStringLiteral("เครื่อง")}});
    }
    void goods(const char* barcode, const char* transferCode, const QString& name, const QString& unit) {
        s->database()
            ->table(data::sinka())
            ->append({{QStringLiteral("bar1"), QString::fromLatin1(barcode)},
                      {QStringLiteral("bar2"), QString::fromLatin1(transferCode)},
                      {QStringLiteral("n_sinka"), name},
                      {QStringLiteral("unit"), unit}});
    }
    // Twelve slices of 12 characters, right-aligned.
    static QString prices(std::initializer_list<const char*> slices) {
        QString s;
        for (const char* p : slices)
            s += QString::fromLatin1(p).rightJustified(12);
        return s.leftJustified(144);
    }

    std::unique_ptr<cases::Hub> hub;
};

} // namespace mrv::test
