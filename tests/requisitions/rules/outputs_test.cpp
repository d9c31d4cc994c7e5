// Cutting a requisition of 300 lines (the benchmark's) out of the consumables account, withdrawing
// the cut and cutting it again into the rows the withdrawal freed: every row of the tables written,
// deleted marks included, against the record of what they held before the engine's writes changed
// (outputs/cut.txt).
#include "data/lichkout.h"
#include "data/typd12.h"
#include "support/outputs.h"

#include "requisition_fixture.h"
#include "requisitiondata.h"

namespace mrv::test {
namespace {

class CutOutputs : public RequisitionYearTest {
protected:
    QString tables() {
        QString out;
        for (const db::TableDef* def :
             {&data::master1(), &data::master3(), &data::typd12(), &data::lichkout()})
            out += def->name() + QStringLiteral(":\n") + tableText(*table(*def));
        return out;
    }
};

TEST_F(CutOutputs, CutWithdrawAndCutAgainAsRecorded) {
    qint64 id = 0;
    {
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto tx = d.transaction();
        id = addRequisition(d);
        fillRequisitionLines(d, kYear, id, 300);
        d.table(data::master1(), kYear)->write(id, {{"order", 300}, {"orderline", 300}});
        tx.commit();
    }
    start();
    OutputRecord record(QStringLiteral("tests/requisitions/rules/outputs/cut.txt"));
    ASSERT_EQ(cutRequisition(id), requisitions::CutOutcome::Cut);
    record.add(QStringLiteral("cut"), tables());
    standOn(id);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    ASSERT_EQ(requisitions::withdrawCut(), requisitions::WithdrawOutcome::Withdrawn);
    record.add(QStringLiteral("withdrawn"), tables());
    requisitions::CutSettings other = example();
    other.date = QDate(2019, 12, 2);
    other.name = QStringLiteral("สมชาย ใจดี");
    ASSERT_EQ(cutRequisition(id, other), requisitions::CutOutcome::Cut);
    record.add(QStringLiteral("cut.again"), tables());
    record.check();
}

} // namespace
} // namespace mrv::test
