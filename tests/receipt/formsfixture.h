#pragma once
// The receipt's forms on a case of the receipt tests: the catalogue of the receipt tests, receipts
// of many lines, the real form shown offscreen with the Thai fonts, and typing as the user types.
#include "receipt/arithmetic.h"

#include "cases/casewriter.h"
#include "core/formregistry.h"

#include "receiptfixture.h"
#include "report/report_support.h"
#include "support/formdriving.h"
#include "support/messages.h"

namespace mrv::test {

class ReceiptFormTest : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        report::testing::registerSystemThaiFonts();
    }
    void TearDown() override {
        for (const QString& f : stood)
            formRegistry().remove(f);
        ReceiptTest::TearDown();
    }

    // A receipt of `n` lines of the catalogue's kinds, priced in VAT mode `mode` at 7 %: line k has
    // quantity k and unit price 10.00 + k; every fifth line is a durable article; line 10, when there is
    // one, an explanation line of no amount. Totals stored as the lines give them.
    void receiptOf(int n, int mode = cases::kVatOnTop) {
        int order = 0;
        for (int i = 1; i <= n; ++i) {
            const bool note = i == 10;
            const bool durable = i % 5 == 0 && !note;
            receipt::LineMoney m;
            if (!note) {
                receipt::applyCell(m, receipt::MoneyCell::Quantity, Decimal(i), mode, Decimal(7));
                receipt::applyCell(m, receipt::MoneyCell::Price, Decimal(10 + i), mode, Decimal(7));
                receipt::applyCell(m, receipt::MoneyCell::RefPrice, Decimal(10 + i), mode, Decimal(7));
            }
            db::Assignments a = m.assignments();
            if (!note)
                a.emplace_back(QStringLiteral("nameunit"),
                               durable ? QStringLiteral("เครื่อง") : QStringLiteral("รีม"));
            if (durable) a.emplace_back(QStringLiteral("y_sub"), QStringLiteral(" 0"));
            line(1, note ? 0 : ++order,
                 note ? QStringLiteral("หมายเหตุ ส่งของภายใน 7 วัน")
                 : durable ? QStringLiteral("เครื่องพิมพ์เลเซอร์ รุ่นที่ %1").arg(i)
                           : QStringLiteral("กระดาษถ่ายเอกสาร A4 ชุดที่ %1").arg(i),
                 note      ? ""
                 : durable ? "3000100000002"
                           : "1000010000001",
                 a);
        }
        setCounters(order, n);
        table(data::master1())
            ->write(1, {{QStringLiteral("kidpasee"), mode},
                        {QStringLiteral("pasee"), Decimal(7)},
                        {QStringLiteral("ran"), QStringLiteral("ห้างหุ้นส่วนจำกัด รุ่งเรืองพาณิชย์ ขอนแก่น")},
                        {QStringLiteral("add1"),
                         QStringLiteral("99 หมู่ 4 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมือง จังหวัดขอนแก่น")},
                        {QStringLiteral("tel1"), QStringLiteral("043-123456")},
                        {QStringLiteral("bookno"), QStringLiteral("7")},
                        {QStringLiteral("lagti"), QStringLiteral("0321")}});
        ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
        reopen();
    }

    // A form of this test in the registry of forms, answered by `open` (true: something chosen).
    void standIn(const QString& form, std::function<bool()> open) {
        formRegistry().setWithResult(form, std::move(open));
        stood << form;
    }

    const Message& lastMessage() { return s.desktop.messages.last(); }
    size_t messageCount() { return s.desktop.messages.shown.size(); }

    QStringList stood;
};

} // namespace mrv::test
