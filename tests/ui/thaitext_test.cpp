// Thai shown whole in every kind of one-line box: the painted ink of a line with stacked upper
// vowels and tone marks (and lower vowels) is as tall as the same text painted freely, and lies inside
// the box, at every size the forms use.
#include "db/database.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/thaifont.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "support/scripted.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

const QString kThai = QStringLiteral("ชื่อ ใน เมือง จังหวัด ปั้ญู้ ผู้อำนวยการ");

// The rows of `image` (within `area`) where it differs from `blank`.
std::pair<int, int> inkRows(const QImage& image, const QImage& blank, const QRect& area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != blank.pixel(x, y)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// How many rows the text's ink takes when nothing bounds it.
int freeInkHeight(const QString& text, const QFont& font) {
    QImage image(2000, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(20, 200), text);
    }
    auto [top, bottom] = inkRows(image, blank, image.rect());
    return top < 0 ? 0 : bottom - top + 1;
}

QImage grabbed(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Kind {
    const char* name;
    // Makes the box showing `text`; the same call with an empty text makes its blank twin.
    std::function<std::unique_ptr<QWidget>(const QString& text)> make;
    bool framed = true;
    QString text = kThai;
};

QFont sized(double scale, bool bold) {
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    return f;
}

class ThaiBoxes : public ::testing::TestWithParam<std::tuple<int, double, bool>> {};

std::vector<Kind> kinds() {
    return {
        {"line edit",
         [](const QString& t) {
             auto w = std::make_unique<QLineEdit>(t);
             w->setCursorPosition(0);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"money box",
         [](const QString& t) {
             auto w = std::make_unique<MoneyBox>();
             if (!t.isEmpty()) w->setValue(Decimal("1234567.25"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         true, QStringLiteral("1,234,567.25")},
        {"date box",
         [](const QString& t) {
             auto w = std::make_unique<DateBox>();
             if (!t.isEmpty()) w->setText(QStringLiteral("25/12/2567"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         true, QStringLiteral("25/12/2567")},
        {"combo box",
         [](const QString& t) {
             auto w = std::make_unique<QComboBox>();
             w->addItem(t);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"editable combo box",
         [](const QString& t) {
             auto w = std::make_unique<QComboBox>();
             w->setEditable(true);
             w->addItem(t);
             w->lineEdit()->setCursorPosition(0);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"label", [](const QString& t) { return std::unique_ptr<QWidget>(std::make_unique<QLabel>(t)); },
         false},
        {"button",
         [](const QString& t) { return std::unique_ptr<QWidget>(std::make_unique<QPushButton>(t)); }},
    };
}

TEST_P(ThaiBoxes, MarksAreWholeInsideTheBox) {
    const auto [index, scale, bold] = GetParam();
    const Kind kind = kinds()[size_t(index)];
    const QFont font = sized(scale, bold);
    auto box = kind.make(kind.text);
    auto blank = kind.make(QString());
    for (QWidget* w : {box.get(), blank.get()}) {
        w->setFont(font);
        // Its own height, and room enough across for the whole text.
        w->resize(QFontMetrics(font).horizontalAdvance(kind.text) + 80, box->sizeHint().height());
    }
    const QImage image = grabbed(*box);
    const QImage empty = grabbed(*blank);
    ASSERT_EQ(image.size(), empty.size());
    const QRect inner = kind.framed ? image.rect().adjusted(1, 1, -1, -1) : image.rect();
    auto [top, bottom] = inkRows(image, empty, image.rect());
    SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(font.pointSizeF()) + "pt");
    ASSERT_GE(top, 0) << "nothing painted";
    EXPECT_EQ(bottom - top + 1, freeInkHeight(kind.text, font)) << "marks cut off";
    EXPECT_GE(top, inner.top());
    EXPECT_LE(bottom, inner.bottom());
    EXPECT_GE(box->height(), thaiLine(font).height()) << "shorter than a line of Thai";
    if (qEnvironmentVariableIsSet("MRV_SHOTS"))
        image.save(viewingPath(QStringLiteral("thai-%1-%2.png").arg(index).arg(font.pointSizeF())));
}

// The sizes the forms use: their own, bold, and the headings' 1.3 and 2 times.
INSTANTIATE_TEST_SUITE_P(EveryKindAndSize, ThaiBoxes,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(1.0, 1.3, 2.0),
                                            ::testing::Bool()));

// A grid row holds a line of Thai whole: the cell's ink is as tall as the free text's and inside the
// cell.
TEST(ThaiGrid, CellsShowThaiWhole) {
    QTemporaryDir tmp;
    TestSession s;
    QDir(tmp.path()).mkpath(QStringLiteral("p"));
    QDir(tmp.path()).mkpath(QStringLiteral("d"));
    db::TableDef def{QStringLiteral("dept"),
                     db::Folder::Data,
                     191,
                     {db::N(QStringLiteral("idno"), 3), db::C(QStringLiteral("part"), 60)},
                     {{QStringLiteral("deptnd1"), {QStringLiteral("idno")}}}};
    db::Database::createFolder(tmp.filePath(QStringLiteral("d")), db::Folder::Data, {&def});
    s->setDatabase(std::make_unique<db::Database>(tmp.filePath(QStringLiteral("p"))));
    s->database()->attach(db::Folder::Data, tmp.filePath(QStringLiteral("d")), db::Use::Shared);
    db::Cursor& cursor = s->work().open(def);
    cursor.append({{QStringLiteral("idno"), 1}, {QStringLiteral("part"), QString()}});
    cursor.append({{QStringLiteral("idno"), 2}, {QStringLiteral("part"), kThai}});
    cursor.go(1);
    MasterGrid grid(cursor, {{QStringLiteral("รหัส"), QStringLiteral("idno")},
                             {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part")}});
    grid.selectionModel()->clear(); // no highlighted cell in either row
    grid.setColumnWidth(1, QFontMetrics(grid.font()).horizontalAdvance(kThai) + 40);
    grid.resize(grid.columnWidth(0) + grid.columnWidth(1) + 80, 200);
    const QImage image = grabbed(*grid.viewport());
    // The blank row above is the twin of the Thai row: the same cell, one row up.
    const QRect blankCell = grid.visualRect(grid.model()->index(0, 1));
    const QRect cell = grid.visualRect(grid.model()->index(1, 1));
    ASSERT_EQ(blankCell.size(), cell.size());
    QImage filled = image.copy(cell);
    QImage empty = image.copy(blankCell);
    const QRect inner = filled.rect().adjusted(0, 1, 0, -1); // the grid lines
    auto [top, bottom] = inkRows(filled, empty, filled.rect());
    ASSERT_GE(top, 0);
    EXPECT_EQ(bottom - top + 1, freeInkHeight(kThai, grid.font()));
    EXPECT_GE(top, inner.top());
    EXPECT_LE(bottom, inner.bottom());
    if (qEnvironmentVariableIsSet("MRV_SHOTS")) image.save(viewingPath(QStringLiteral("thai-grid.png")));
}

} // namespace
} // namespace mrv::test
