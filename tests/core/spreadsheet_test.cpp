// The spreadsheet writer: what each kind of cell becomes in the file as a spreadsheet program reads
// it, and that a file appears in its place whole or not at all.
#include "core/spreadsheet.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/sheetreader.h"
#include "support/noncharacters.h"
#include "support/printers.h"

namespace mrv::test {
namespace {

using Kind = SheetCell::Kind;

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Spreadsheet, EachKindOfCellAsASpreadsheetReadsIt) {
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("cells.xlsx"));
    {
        SpreadsheetWriter w(file, {{QStringLiteral("NO"), ColumnKind::Whole},
                                   {QStringLiteral("RAYKAN")},
                                   {QStringLiteral("BAHT"), ColumnKind::Amount}});
        w.addRow({qint64(1), QStringLiteral("กระดาษถ่ายเอกสาร A4  "), QStringLiteral("        1,234.50")});
        // Texts that a spreadsheet would take for formulas stay texts; an amount column keeps a
        // typed correction that is no amount as the text it is.
        w.addRow({qint64(2), QStringLiteral("=SUM(A1:A9)"), QStringLiteral("ไม่มี")});
        w.addRow({qint64(3), QStringLiteral("+66 81 234 5678"), QString()});
        w.addRow({qint64(4), QStringLiteral("-ยกเลิก-"), Decimal("99999999999.99")});
        w.addRow({qint64(5), QStringLiteral("@ร้านสมใจ"), QStringLiteral("0.00")});
        EXPECT_EQ(w.rows(), 5);
        w.finish();
    }
    const Sheet s = readSheet(file);
    ASSERT_EQ(s.rows.size(), 6u);
    EXPECT_EQ(s.row(0), (QStringList{"NO", "RAYKAN", "BAHT"}));
    EXPECT_EQ(s.at(0, 0).kind, Kind::Text);

    EXPECT_EQ(s.at(1, 0), (SheetCell{Kind::Number, "1", "0"}));
    EXPECT_EQ(s.at(1, 1), (SheetCell{Kind::Text, "กระดาษถ่ายเอกสาร A4", ""})); // without its trailing blanks
    EXPECT_EQ(s.at(1, 2), (SheetCell{Kind::Number, "1234.5", "#,##0.00"}));
    for (size_t r = 2; r <= 5; ++r)
        EXPECT_EQ(s.at(r, 1).kind, Kind::Text) << r;
    EXPECT_EQ(s.text(2, 1), QStringLiteral("=SUM(A1:A9)"));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("+66 81 234 5678"));
    EXPECT_EQ(s.text(4, 1), QStringLiteral("-ยกเลิก-"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("@ร้านสมใจ"));
    EXPECT_EQ(s.at(2, 2), (SheetCell{Kind::Text, "ไม่มี", ""}));
    EXPECT_EQ(s.at(3, 2).kind, Kind::Blank);
    // The largest amount comes back as the same number (the file holds the nearest double).
    EXPECT_EQ(s.at(4, 2).kind, Kind::Number);
    EXPECT_EQ(s.at(4, 2).format, QStringLiteral("#,##0.00"));
    EXPECT_EQ(Decimal(s.text(4, 2)).round(2), Decimal("99999999999.99"));
    EXPECT_EQ(s.at(5, 2), (SheetCell{Kind::Number, "0", "#,##0.00"}));
}

// A text stored before noncharacters were dropped exports without them, in a cell as in a title.
TEST(Spreadsheet, NoncharactersAreLeftOut) {
    QTemporaryDir tmp;
    for (const char32_t u : noncharacters()) {
        SCOPED_TRACE(hex(u));
        const QString nc = ucs4(u);
        const QString file = tmp.filePath(QString::number(u, 16) + QStringLiteral(".xlsx"));
        {
            SpreadsheetWriter w(
                file, {{QStringLiteral("RAYKAN") + nc}, {QStringLiteral("BAHT"), ColumnKind::Amount}});
            w.addRow({nc + QStringLiteral("กระดาษ") + nc + QStringLiteral("ถ่ายเอกสาร"),
                      QStringLiteral("ไม่มี") + nc});
            w.finish();
        }
        const Sheet s = readSheet(file);
        EXPECT_EQ(s.row(0), (QStringList{"RAYKAN", "BAHT"}));
        EXPECT_EQ(s.row(1), (QStringList{QStringLiteral("กระดาษถ่ายเอกสาร"), QStringLiteral("ไม่มี")}));
        const QByteArray xml = unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml")) +
                               unzipEntry(file, QStringLiteral("xl/sharedStrings.xml"), false);
        EXPECT_FALSE(xml.contains(nc.toUtf8()));
    }
}

TEST(Spreadsheet, TheFileIsReplacedOnlyWhenItIsComplete) {
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("excel1.xlsx"));
    writeFile(file, "the export of last week");
    {
        // Stopped half way (a cancel, an error): the earlier file stays, nothing else is left.
        SpreadsheetWriter w(file, {{QStringLiteral("NO"), ColumnKind::Whole}});
        w.addRow({qint64(1)});
        EXPECT_TRUE(QFile::exists(w.temporaryFile()));
        EXPECT_EQ(QFileInfo(w.temporaryFile()).absolutePath(), QFileInfo(file).absolutePath());
    }
    EXPECT_EQ(filesIn(tmp.path()), QStringList{QStringLiteral("excel1.xlsx")});
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the export of last week"));
    old.close();

    SpreadsheetWriter w(file, {{QStringLiteral("NO"), ColumnKind::Whole}});
    w.addRow({qint64(7)});
    w.finish();
    EXPECT_EQ(filesIn(tmp.path()), QStringList{QStringLiteral("excel1.xlsx")});
    EXPECT_EQ(readSheet(file).text(1, 0), QStringLiteral("7"));
    // Readable by the other users of the machine, as any file the user saves.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ReadOther);
}

TEST(Spreadsheet, AFolderOrTargetThatCannotTakeTheFileIsTheErrorHandlersCondition) {
    QTemporaryDir tmp;
    try {
        SpreadsheetWriter w(tmp.filePath(QStringLiteral("missing/skr1.xlsx")), {{QStringLiteral("NO")}});
        ADD_FAILURE() << "a missing folder was taken";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.condition(), db::condition::kBadPath);
    }
    // A target that cannot be replaced (here a folder of that name, as a file held open elsewhere):
    // nothing of the new file is left beside it.
    const QString held = tmp.filePath(QStringLiteral("skr1.xlsx"));
    ASSERT_TRUE(QDir().mkpath(held + QStringLiteral("/inside")));
    SpreadsheetWriter w(held, {{QStringLiteral("NO")}});
    w.addRow({QStringLiteral("1")});
    try {
        w.finish();
        ADD_FAILURE() << "the held target was replaced";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.condition(), db::condition::kExclusiveRefused);
    }
    EXPECT_TRUE(filesIn(tmp.path()).isEmpty()) << filesIn(tmp.path()).join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo(held).isDir());
}

TEST(Spreadsheet, AmountTexts) {
    const struct {
        const char* text;
        std::optional<Decimal> amount;
    } cases[] = {{"1,234.50", Decimal("1234.50")}, {"   7.00", Decimal(7)}, {"", std::nullopt},
                 {"     ", std::nullopt},          {"ไม่มี", std::nullopt},   {"12 บาท", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(amountOfText(QString::fromUtf8(c.text)), c.amount) << c.text;
}

} // namespace
} // namespace mrv::test
