// The receipts pages of the budget summary on the benchmark's large year: every row of the receipts
// grid as the user sees it (each cell's text, each column's alignment) for a department of 3,000
// receipts, one project of it and a department of a few, against the record of what the grid showed
// before it read the cases themselves (outputs/grid.txt).
#include "budget/forms/fjad106.h"

#include "ui/mastergrid.h"
#include "ui/pageframe.h"

#include "budget/rules/budgetdata.h"
#include "budgetforms_fixture.h"
#include "support/outputs.h"

namespace mrv::test {
namespace {

using budget::ui::fjad106;

class GridOutputs : public BudgetFormsTest {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        {
            db::Database d(in.program);
            d.attach(db::Folder::Year, in.year(kBudgetYear), db::Use::Exclusive, kBudgetYear);
            BudgetData{}.fill(d, kBudgetYear);
        }
        start();
    }

    static QString gridText(MasterGrid* g) {
        QString out;
        const QAbstractItemModel* m = g->cursorModel();
        for (int c = 0; c < g->columnCount(); ++c)
            out += QString::number(m->data(m->index(0, c), Qt::TextAlignmentRole).toInt()) + u' ';
        out += u'\n';
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->columnCount(); ++c)
                cells << g->cellText(r, c);
            out += cells.join(u'|') + u'\n';
        }
        return out;
    }
};

TEST_F(GridOutputs, TheReceiptsGridShowsWhatItShowedBefore) {
    OutputRecord record(QStringLiteral("tests/budget/outputs/grid.txt"));
    auto f = showForm<fjad106>();
    const struct {
        const char* name;
        fjad106::Page page;
        qint64 recno; // of bokoso (a department) or boko (a project)
        qint64 rows;
    } scopes[] = {{"department1", fjad106::DepartmentReceipts, 1, BudgetData{}.receipts},
                  {"project1.3", fjad106::ProjectReceipts, 21, -1},
                  {"department2", fjad106::DepartmentReceipts, 2, -1}};
    for (const auto& sc : scopes) {
        QTest::keyClick(f.get(), Qt::Key_F2);
        QTest::keyClick(f.get(), sc.page == fjad106::DepartmentReceipts ? Qt::Key_F4 : Qt::Key_F6);
        ASSERT_EQ(f->pages()->currentPage(), sc.page);
        ASSERT_TRUE(f->grid(sc.page)->setCurrentRecno(sc.recno)) << sc.name;
        QApplication::processEvents();
        MasterGrid* list = f->receipts(sc.page);
        if (sc.rows >= 0) {
            EXPECT_EQ(list->rowCount(), sc.rows) << sc.name;
        }
        EXPECT_GT(list->rowCount(), 0) << sc.name;
        record.add(QString::fromLatin1(sc.name), gridText(list));
    }
    record.check();
}

} // namespace
} // namespace mrv::test
