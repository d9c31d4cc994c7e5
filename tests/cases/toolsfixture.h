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
        const Decimal two(2), p(perunit), p7(perunit7);
        const Decimal k = (p * Decimal("1.1")).round(2), k7 = (p7 * Decimal("1.1")).round(2);
        table(data::master2())
            ->append({{QStringLiteral("idno"), idno},
                      {QStringLiteral("order"), order},
                      {QStringLiteral("codeown"), QString::fromLatin1(code)},
                      {QStringLiteral("raykan"), QStringLiteral("รายการที่ %1").arg(order)},
                      {QStringLiteral("unit"), two},
                      {QStringLiteral("unitout"), Decimal(1)},
                      {QStringLiteral("nameunit"), QStringLiteral("ชิ้น")},
                      {QStringLiteral("perunit"), p},
                      {QStringLiteral("perunit7"), p7},
                      {QStringLiteral("tsum"), p * two},
                      {QStringLiteral("tsumvat"), p7 * two - p * two},
                      {QStringLiteral("tsum7"), p7 * two},
                      {QStringLiteral("pric2y"), k},
                      {QStringLiteral("pric2y7"), k7},
                      {QStringLiteral("ktsum"), k * two},
                      {QStringLiteral("ktsumvat"), k7 * two - k * two},
                      {QStringLiteral("ktsum7"), k7 * two},
                      {QStringLiteral("note"), QStringLiteral("ด่วน")},
                      {QStringLiteral("y_sub"), code[0] == '3' ? QStringLiteral(" 5") : QString()}});
    }
    void explanationLine(qint64 idno) {
        table(data::master2())
            ->append({{QStringLiteral("idno"), idno},
                      {QStringLiteral("order"), 0},
                      {QStringLiteral("raykan"), QStringLiteral("(ตามใบเสนอราคาเลขที่ 15)")}});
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
