// The master-list grid: rows in the cursor's order, the cursor on the highlighted row, an edited
// cell handed to the form when it is left, Esc in a cell's edit, and the table's value shown
// afterwards.
#include "db/database.h"
#include "ui/form.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// Typed into a grid as the user types: the first key opens the current cell's edit, the rest go into it.
void typeIntoGrid(MasterGrid* grid, const QString& text) {
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(tmp.path()).mkpath(QStringLiteral("p"));
        QDir(tmp.path()).mkpath(QStringLiteral("d"));
        db::Database::createFolder(tmp.filePath(QStringLiteral("d")), db::Folder::Data, {&def});
        s->setDatabase(std::make_unique<db::Database>(tmp.filePath(QStringLiteral("p"))));
        s->database()->attach(db::Folder::Data, tmp.filePath(QStringLiteral("d")), db::Use::Shared);
        cursor = &s->work().open(def);
        for (auto [id, name] : {std::pair{1, "งานพัสดุ"}, {2, "งานการเงิน"}, {3, "งานวิชาการ"}})
            cursor->append({{QStringLiteral("idno"), id}, {QStringLiteral("part"), QString::fromUtf8(name)}});
        cursor->go(2);
        cursor->remove(); // hidden from the grid
    }
    db::TableDef def{QStringLiteral("dept"),
                     db::Folder::Data,
                     191,
                     {db::N(QStringLiteral("idno"), 3), db::C(QStringLiteral("part"), 50),
                      db::C(QStringLiteral("note"), 12)},
                     {{QStringLiteral("deptnd1"), {QStringLiteral("idno")}}}};
    QTemporaryDir tmp;
    TestSession s;
    db::Cursor* cursor = nullptr;
};

TEST_F(GridTest, ShowsTheViewAndFollowsTheCursor) {
    cursor->go(3);
    MasterGrid grid(*cursor, {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                              {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true}});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("งานพัสดุ"));
    EXPECT_EQ(grid.cellText(1, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.currentRecno(), 3); // the current record stays highlighted
    EXPECT_EQ(cursor->recno(), 3);
    std::vector<qint64> moves;
    QObject::connect(&grid, &MasterGrid::rowChanged, [&](qint64 r) { moves.push_back(r); });
    grid.setCurrentCell(0, 1);
    EXPECT_EQ(cursor->recno(), 1);
    EXPECT_EQ(moves, std::vector<qint64>{1});
    EXPECT_EQ(s->dta(4), db::Value(QStringLiteral("งานพัสดุ"))); // the focus step keeps the cell's value
    cursor->go(2);
    cursor->recall();
    grid.reload();
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.currentRecno(), 2);
}

TEST_F(GridTest, EditedCellIsHandedOverAndTheStoredValueShown) {
    MasterGrid grid(*cursor, {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                              {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true}});
    bool accept = true;
    std::vector<QString> seen;
    QObject::connect(&grid, &MasterGrid::cellEdited,
                     [&](qint64 recno, const QString& field, const QString& before, const QString& after) {
                         seen.push_back(QStringLiteral("%1 %2 %3>%4").arg(recno).arg(field, before, after));
                         if (accept) cursor->replace(field, after);
                     });
    grid.editCell(1, 1, QStringLiteral("งานแผนงาน"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("3 part งานวิชาการ>งานแผนงาน"));
    EXPECT_EQ(cursor->curValue(QStringLiteral("part")).toText().trimmed(), QStringLiteral("งานแผนงาน"));
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("งานแผนงาน"));

    accept = false; // the form refused: the grid shows the stored value again
    grid.editCell(0, 1, QStringLiteral("ผิด"));
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("งานพัสดุ"));
    // An unchanged value is not handed over at all.
    grid.editCell(0, 1, QStringLiteral("งานพัสดุ"));
    EXPECT_EQ(seen.size(), 2u);
    // Cells of a column that is not editable cannot be edited.
    EXPECT_FALSE(grid.cellEditable(0, 0));
}

// Esc while a cell is being edited drops the edit and the cell keeps its value; the form's own Esc
// (its button, and the close box that goes its way) runs only once no edit is open.
TEST_F(GridTest, EscInACellsEditDropsItAndOnlyThenIsTheFormsOwn) {
    Form form;
    auto* lay = new QVBoxLayout(&form);
    auto* grid = new MasterGrid(*cursor,
                                {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                                 {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true}},
                                &form);
    auto* done = new QPushButton(QStringLiteral("บันทึก/จบ Esc"), &form);
    lay->addWidget(grid);
    lay->addWidget(done);
    std::vector<QString> edits;
    QObject::connect(
        grid, &MasterGrid::cellEdited,
        [&](qint64, const QString&, const QString&, const QString& after) { edits.push_back(after); });
    int exits = 0;
    bool mayClose = false;
    form.onClick(done, [&] {
        ++exits;
        if (mayClose) form.accept();
    });
    form.bindCaptionKeys();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setCurrentCell(0, 1);
    grid->setFocus();

    // Typed into the cell as the user types: the first key opens its editor.
    QTest::keyClick(grid, Qt::Key_X);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(static_cast<QWidget*>(editor), static_cast<QWidget*>(grid));
    QTest::keyClicks(editor, QStringLiteral("YZ"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("งานพัสดุ"));
    EXPECT_TRUE(grid->hasFocus());

    // No edit open: Esc is the form's, and so is the close box; the button decides.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(form.isVisible());
    mayClose = true;
    form.close();
    EXPECT_EQ(exits, 3);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The keys that leave an edited cell go on to the next cell's edit whether the form only stores the
// value or also reads the grid again (as the requisition lines do): the edit is not left to an
// editor the grid no longer holds, and the keys typed next are not lost.
TEST_F(GridTest, TabFromAnEditedCellOpensTheNextCellsEdit) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
            if (t == QtWarningMsg) warnings << m;
        });
    for (const bool reloads : {false, true}) {
        SCOPED_TRACE(reloads ? "the form reads the grid again" : "the form only stores");
        Form form;
        auto* lay = new QVBoxLayout(&form);
        auto* grid = new MasterGrid(*cursor,
                                    {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                                     {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true},
                                     {QStringLiteral("หมายเหตุ"), QStringLiteral("note"), true}},
                                    &form);
        lay->addWidget(grid);
        QStringList edits;
        QObject::connect(grid, &MasterGrid::cellEdited,
                         [&](qint64, const QString& field, const QString&, const QString& after) {
                             edits << after;
                             cursor->replace(field, after);
                             if (reloads) grid->reload();
                         });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const int row = reloads ? 1 : 0; // a record of its own each time
        const qint64 recno = grid->cursorModel()->recnoAt(row);
        grid->setCurrentCell(row, 1);
        grid->setFocus();
        auto typed = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };

        typeIntoGrid(grid, QStringLiteral("Ab"));
        ASSERT_NE(typed(), nullptr);
        QTest::keyClick(typed(), Qt::Key_Tab);
        ASSERT_NE(typed(), nullptr); // the note's edit is open
        EXPECT_EQ(grid->currentColumn(), 2);
        QTest::keyClicks(typed(), QStringLiteral("cd"));
        QTest::keyClick(typed(), Qt::Key_Backtab);
        ASSERT_NE(typed(), nullptr);
        EXPECT_EQ(grid->currentColumn(), 1);
        QTest::keyClicks(typed(), QStringLiteral("Xy")); // the edit opens with its text selected
        QTest::keyClick(typed(), Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_TRUE(grid->hasFocus());
        EXPECT_EQ(grid->currentRecno(), recno);
        cursor->go(recno);
        EXPECT_EQ(cursor->text(QStringLiteral("part")).trimmed(), QStringLiteral("Xy"));
        EXPECT_EQ(edits, (QStringList{QStringLiteral("Ab"), QStringLiteral("cd"), QStringLiteral("Xy")}));
        EXPECT_EQ(cursor->text(QStringLiteral("note")).trimmed(), QStringLiteral("cd"));
        EXPECT_EQ(grid->cellText(row, 1), QStringLiteral("Xy"));
        EXPECT_EQ(grid->cellText(row, 2), QStringLiteral("cd"));
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(warnings.filter(QStringLiteral("does not belong")).isEmpty())
        << warnings.join(u'\n').toStdString();
}

// A cell takes no more characters than its field keeps.
TEST_F(GridTest, ACellTakesNoMoreThanItsFieldKeeps) {
    MasterGrid grid(*cursor, {{QStringLiteral("หมายเหตุ"), QStringLiteral("note"), true}});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    std::vector<QString> edits;
    QObject::connect(
        &grid, &MasterGrid::cellEdited,
        [&](qint64, const QString&, const QString&, const QString& after) { edits.push_back(after); });
    grid.setCurrentCell(0, 0);
    grid.setFocus();
    typeIntoGrid(&grid, QStringLiteral("1234567890abcdef")); // 16
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1234567890ab"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(edits, std::vector<QString>{QStringLiteral("1234567890ab")});
}

// A cell's paste follows the rule of every line box: a spreadsheet's line end becomes a blank, and the
// field's width cuts what is left.
TEST_F(GridTest, APastedCellKeepsItsTextOnOneLineWithinItsField) {
    MasterGrid grid(*cursor, {{QStringLiteral("หมายเหตุ"), QStringLiteral("note"), true}});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    std::vector<QString> edits;
    QObject::connect(
        &grid, &MasterGrid::cellEdited,
        [&](qint64, const QString&, const QString&, const QString& after) { edits.push_back(after); });
    grid.setCurrentCell(0, 0);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("ขอนแก่น\r\nเมืองพล\r\n"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(edits, std::vector<QString>{QStringLiteral("ขอนแก่น เมือ")});
}

// A long list: the grid opens, goes to its last row and back without reading every row, in the stored
// order (the rows before a record are counted) and in a tag order (walked to from the nearer end).
TEST_F(GridTest, ALongListIsReadOnlyWhereItIsShown) {
    constexpr int kRows = 3000;
    {
        auto tx = s->database()->transaction();
        for (int i = 4; i <= kRows; ++i)
            cursor->append({{QStringLiteral("idno"), i % 1000},
                            {QStringLiteral("part"), QStringLiteral("งาน %1").arg(i)}});
        tx.commit();
    }
    cursor->top();
    for (const QString& order : {QString(), QStringLiteral("deptnd1")}) {
        cursor->setOrder(order);
        cursor->top();
        MasterGrid grid(*cursor, {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                                  {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part")}});
        grid.resize(600, 400);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        const int rows = kRows - 1; // record 2 is deleted
        EXPECT_EQ(grid.rowCount(), rows) << order.toStdString();
        EXPECT_LT(grid.cursorModel()->rowsRead(), 100) << order.toStdString();

        cursor->bottom();
        const qint64 last = cursor->recno();
        const QString lastPart = cursor->text(QStringLiteral("part")).trimmed();
        ASSERT_TRUE(grid.setCurrentRecno(last)) << order.toStdString();
        grid.scrollTo(grid.currentIndex());
        QApplication::processEvents();
        EXPECT_EQ(grid.currentRow(), rows - 1) << order.toStdString();
        EXPECT_EQ(grid.cellText(rows - 1, 1), lastPart) << order.toStdString();
        EXPECT_EQ(cursor->recno(), last);
        // Back at the top the rows already read are kept; still not the whole list.
        grid.setCurrentCell(0, 0);
        grid.scrollTo(grid.currentIndex());
        QApplication::processEvents();
        EXPECT_EQ(grid.currentRecno(), order.isEmpty() ? 1 : cursor->recno());
        EXPECT_LT(grid.cursorModel()->rowsRead(), 300) << order.toStdString();
        // The middle of the list is reached from the nearer end with the row the order puts there.
        db::Cursor walk(cursor->table().database().table(def));
        walk.setOrder(order);
        walk.top();
        for (int r = 0; r < rows / 2; ++r)
            walk.next();
        EXPECT_EQ(grid.cellText(rows / 2, 1), walk.text(QStringLiteral("part")).trimmed())
            << order.toStdString();
        EXPECT_EQ(grid.rowOf(walk.recno()), rows / 2) << order.toStdString();
    }
}

} // namespace
} // namespace mrv::test
