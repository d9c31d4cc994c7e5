#pragma once
// The case year with a small catalogue (one consumable and one durable kind) and receipts whose
// lines carry those kinds, for the case tools.
#include "cases/casewriter.h"
#include "cases/hub.h"
#include "cases/newcase.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"

#include "casefixture.h"

namespace mrv::test {

inline const QString kPaper = QStringLiteral("กระดาษ A4 80 แกรม");
inline const QString kPrinter = QStringLiteral("เครื่องพิมพ์เลเซอร์");
inline const char* const kPaperCode = "1000010000001";
inline const char* const kPrinterCode = "3000050000002";

class CaseToolsTest : public CaseYearTest {
protected:
    // The hub has opened the case master1 stands on: its context in dta, master2 limited to the case.
    void openHub() {
        hub = std::make_unique<cases::Hub>([](const QString&) { return true; }, [](const QString&) {});
        hub->open();
        hub->refresh();
    }
    std::unique_ptr<cases::Hub> hub;

    void catalogue() {
        db::Database& d = *s->database();
        d.table(data::typd1())
            ->append({{QStringLiteral("idno"), QStringLiteral("00001")},
                      {QStringLiteral("typepd1"), QStringLiteral("วัสดุสำนักงาน")}});
        d.table(data::typd11())
            ->append({{QStringLiteral("bar"), QString::fromLatin1(kPaperCode)},
                      {QStringLiteral("typepd1"), QStringLiteral("00001")},
                      {QStringLiteral("chanit"), QStringLiteral("0000001")},
                      {QStringLiteral("n_chanit"), kPaper},
                      {QStringLiteral("unit"), QStringLiteral("รีม")}});
        d.table(data::typd3())
            ->append({{QStringLiteral("idno"), QStringLiteral("00005")},
                      {QStringLiteral("typepd3"), QStringLiteral("ครุภัณฑ์คอมพิวเตอร์")}});
        d.table(data::typd31())
            ->append({{QStringLiteral("bar"), QString::fromLatin1(kPrinterCode)},
                      {QStringLiteral("typepd3"), QStringLiteral("00005")},
                      {QStringLiteral("chanit"), QStringLiteral("0000002")},
                      {QStringLiteral("n_chanit"), kPrinter},
                      {QStringLiteral("unit"), QStringLiteral("เครื่อง")}});
    }

    // A new case of the kind with a vendor; master1 stands on it.
    qint64 newCase(const cases::NewCaseChoice& kind) {
        const cases::CreateResult r = cases::createCase(kind, cases::expectedId(), QDate(2024, 2, 4));
        EXPECT_EQ(r.outcome, cases::CreateOutcome::Created);
        EXPECT_TRUE(
            cases::writeCase(master1(), {{{QStringLiteral("ran"), QStringLiteral("ร้านสมใจการค้า")},
                                          {QStringLiteral("add1"), QStringLiteral("12 ถนนศรีจันทร์ ขอนแก่น")},
                                          {QStringLiteral("tel1"), QStringLiteral("043-000001")},
                                          {QStringLiteral("bookno"), QStringLiteral("7")},
                                          {QStringLiteral("lagti"), QStringLiteral("123")}},
                                         {},
                                         {},
                                         {}})
                .saved());
        return r.id;
    }

    // A full line of case `idno`: quantity 2 at the unit prices given, reference prices 10 % above.
    void fullLine(qint64 idno, int order, const char* code, const char* perunit, const char* perunit7) {
        table(data::master2())
            ->append(
                fullCaseLine(idno, order, QString::fromLatin1(code), Decimal(perunit), Decimal(perunit7)));
    }
    void explanationLine(qint64 idno) {
        table(data::master2())->append(caseLine(idno, 0, QStringLiteral("(ตามใบเสนอราคาเลขที่ 15)")));
    }
    // The counts and totals of case `idno` as the receipt editor stores them.
    void storeCounts(int order, int orderline) {
        ASSERT_TRUE(
            cases::writeCase(
                master1(),
                {{{QStringLiteral("order"), order}, {QStringLiteral("orderline"), orderline}}, {}, {}, {}})
                .saved());
        ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
    }
};

} // namespace mrv::test
