// The toolbar: the dock cycle of button 1 kept in mysystem across starts, pictures and tooltips at
// the top and bottom, captions at the sides, the buttons off while an entry runs, hide and show.
// Also the desk calculator and the calendar behind buttons 22 and 23.
#include "core/dispatcher.h"
#include "data/mysystem.h"
#include "db/cursor.h"
#include "ui/calendar.h"
#include "ui/deskcalculator.h"

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "menu_fixture.h"

namespace mrv::test {
namespace {

class ToolbarTest : public MenuTest {
protected:
    // A start of the program on this machine: a new session, a new window, the toolbar shown.
    void startProgram() {
        setToolbarWindow(nullptr);
        window.reset();
        start();
        window = std::make_unique<QMainWindow>();
        window->setFont(QFont(QStringLiteral("Laksaman"), 14)); // the main window's large Thai font
        setToolbarWindow(window.get());
        showtool(true);
    }
    void TearDown() override {
        setToolbarWindow(nullptr);
        window.reset();
        MenuTest::TearDown();
    }
    QString storedDigit() {
        db::Cursor c(s().database()->table(data::mysystem()));
        c.top();
        return c.text(QStringLiteral("p_toolbar"));
    }
    void storeDigit(const QString& d) {
        db::Cursor c(s().database()->table(data::mysystem()));
        c.top();
        c.replace(QStringLiteral("p_toolbar"), d);
    }
    Qt::ToolBarArea area() { return window->toolBarArea(tool()); }
    void putPictures() {
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        for (int n = 1; n <= kToolButtons; ++n)
            ASSERT_TRUE(img.save(QDir(in.program).filePath(toolButtonDef(n).picture), "BMP"));
    }

    std::unique_ptr<QMainWindow> window;
};

TEST_F(ToolbarTest, FourClicksOfButtonOneDockLeftRightBottomTopAndEachEdgeLastsAcrossStarts) {
    startProgram();
    EXPECT_EQ(storedDigit().trimmed(), QString()); // a new machine: blank reads as the top
    EXPECT_EQ(area(), Qt::TopToolBarArea);
    const struct {
        Qt::ToolBarArea area;
        const char* digit;
    } steps[] = {{Qt::LeftToolBarArea, "1"},
                 {Qt::RightToolBarArea, "2"},
                 {Qt::BottomToolBarArea, "3"},
                 {Qt::TopToolBarArea, "0"}};
    for (const auto& step : steps) {
        tool()->button(1)->click();
        EXPECT_EQ(area(), step.area) << step.digit;
        EXPECT_TRUE(tool()->isVisibleTo(window.get())) << step.digit;
        EXPECT_EQ(storedDigit(), QString::fromLatin1(step.digit));
        startProgram();
        EXPECT_EQ(area(), step.area) << "after a new start, " << step.digit;
    }
}

TEST_F(ToolbarTest, AtTheRightTheFirstClickAfterAStartDocksAtTheBottom) {
    start();
    storeDigit(QStringLiteral("2"));
    startProgram();
    EXPECT_EQ(area(), Qt::RightToolBarArea);
    tool()->button(1)->click();
    EXPECT_EQ(area(), Qt::BottomToolBarArea);
}

TEST_F(ToolbarTest, TopAndBottomShowPicturesAndTooltipsTheSidesCaptionsAlone) {
    putPictures();
    for (const char* digit : {"0", "3"}) {
        start();
        storeDigit(QString::fromLatin1(digit));
        startProgram();
        for (int n = 1; n <= kToolButtons; ++n) {
            QPushButton* b = tool()->button(n);
            EXPECT_EQ(b->size(), QSize(26, 26)) << n;
            EXPECT_FALSE(b->icon().isNull()) << n;
            EXPECT_EQ(b->text(), QString()) << n;
            EXPECT_EQ(b->toolTip(), toolButtonDef(n).tip) << n;
        }
    }
    for (const char* digit : {"1", "2"}) {
        start();
        storeDigit(QString::fromLatin1(digit));
        startProgram();
        int keyEdge = -1;
        for (int n = 1; n <= kToolButtons; ++n) {
            QPushButton* b = tool()->button(n);
            EXPECT_EQ(b->size(), QSize(260, 22)) << n;
            EXPECT_TRUE(b->icon().isNull()) << n;
            EXPECT_EQ(b->toolTip(), QString()) << n;
            // Every caption fits its button inside the padding, Thai marks above and below included.
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), 260 - 12) << n;
            EXPECT_LE(b->fontMetrics().height(), 22) << n;
            // The tooltip's words; where it ends with a key, blanks stand before it.
            const QStringList words = toolButtonDef(n).tip.split(QLatin1Char(' '));
            EXPECT_EQ(b->text().simplified(), words.join(QLatin1Char(' '))) << n;
            const QString key = words.last();
            if (!key.startsWith(QStringLiteral("Alt+")) && key != QStringLiteral("F1")) continue;
            ASSERT_TRUE(b->text().endsWith(QStringLiteral(" ") + key)) << n;
            // The key names line up at the right: they end within one blank of each other.
            const int end = b->fontMetrics().horizontalAdvance(b->text());
            const int blank = b->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            if (keyEdge < 0) keyEdge = end;
            EXPECT_LE(std::abs(end - keyEdge), blank) << n;
        }
    }
}

TEST_F(ToolbarTest, ButtonsOneToTwentyThreeAreOffWhileAnEntryRunsTheManualStaysOn) {
    startProgram();
    appHooks().fmenupa = [] { return true; };
    appHooks().chooseYear = [] { return true; };
    std::vector<bool> during;
    int clicksThrough = 0;
    formRegistry().set(menuFormName(101), [&] { ++clicksThrough; });
    formRegistry().set(menuFormName(206), [&] {
        for (int n = 1; n <= kToolButtons; ++n)
            during.push_back(tool()->button(n)->isEnabled());
        tool()->button(2)->click(); // 101: does nothing meanwhile
    });
    showtool(true);                               // the buttons follow the forms that stand
    EXPECT_FALSE(tool()->button(3)->isEnabled()); // 105 has no form in this test
    ASSERT_TRUE(tool()->button(16)->isEnabled());
    tool()->button(16)->click(); // 206
    ASSERT_EQ(during.size(), size_t(kToolButtons));
    for (int n = 1; n <= 23; ++n)
        EXPECT_FALSE(during[size_t(n - 1)]) << n;
    EXPECT_TRUE(during[23]);
    EXPECT_EQ(clicksThrough, 0);
    // All work again once the form has closed.
    for (int n : {1, 2, 16, 22, 23, 24})
        EXPECT_TRUE(tool()->button(n)->isEnabled()) << n;
    EXPECT_FALSE(tool()->button(3)->isEnabled());
    tool()->button(2)->click();
    EXPECT_EQ(clicksThrough, 1);
}

TEST_F(ToolbarTest, AToolbarMadeAnewWhileButtonsAreOffKeepsThemOff) {
    startProgram();
    enatool(false);
    sh_tool();
    sh_tool();
    EXPECT_FALSE(tool()->button(1)->isEnabled());
    EXPECT_TRUE(tool()->button(24)->isEnabled());
    enatool(true);
    EXPECT_TRUE(tool()->button(1)->isEnabled());
}

TEST_F(ToolbarTest, HidingAndShowingFromTheHelpMenuKeepsTheEdge) {
    start();
    storeDigit(QStringLiteral("1"));
    startProgram();
    EXPECT_TRUE(s().tool1);
    sh_tool();
    EXPECT_FALSE(s().tool1);
    EXPECT_FALSE(tool()->isVisibleTo(window.get()));
    sh_tool();
    EXPECT_TRUE(s().tool1);
    EXPECT_TRUE(tool()->isVisibleTo(window.get()));
    EXPECT_EQ(area(), Qt::LeftToolBarArea);
    EXPECT_EQ(storedDigit(), QStringLiteral("1"));
}

TEST_F(ToolbarTest, CaptionIsTheToolbarsNameAndItCannotBeDraggedOff) {
    startProgram();
    EXPECT_EQ(tool()->windowTitle(), QStringLiteral("แถบเครื่องมือMarovin"));
    EXPECT_FALSE(tool()->isMovable());
    EXPECT_FALSE(tool()->isFloatable());
    EXPECT_EQ(tool()->button(24)->toolTip(), QStringLiteral("วิธีใช้ F1"));
}

// The calculator works on exact decimals: no binary fractions, no crash on a division by zero.
TEST(DeskCalculatorTest, KeysAndWhatItShows) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"0.1+0.2=", "0.3"}, {"1/3=", "0.3333333333"}, {"1234.50*3=", "3703.5"},
        {"7-10=", "-3"},     {"2+3*4=", "20"}, // one step at a time, as a desk calculator does
        {"5/0=", "ผิดพลาด"},  {"5/0=C", "0"},           {"12.3.4", "12.34"},
    };
    for (const auto& c : cases) {
        DeskCalculator calc;
        for (const char* k = c.keys; *k; ++k)
            calc.press(QString(QLatin1Char(*k)));
        EXPECT_EQ(calc.display()->text(), QString::fromUtf8(c.shown)) << c.keys;
    }
}

// Without a window manager's close box Esc is the way out; a form closes only through its button.
TEST(DeskToolsTest, EscClosesTheCalculatorAndTheCalendar) {
    TestSession s;
    auto closesByEsc = [](QDialog& d) {
        bool closed = false;
        QTimer::singleShot(0, [&] {
            QTest::keyClick(&d, Qt::Key_Escape);
            closed = !d.isVisible();
            if (!closed) d.reject();
        });
        d.exec();
        return closed;
    };
    DeskCalculator calc;
    EXPECT_EQ(calc.closeButton()->text(), QStringLiteral("จบ Esc"));
    EXPECT_TRUE(closesByEsc(calc));
    DeskCalendar cal;
    EXPECT_TRUE(closesByEsc(cal));
}

TEST(DeskCalendarTest, ShowsTheMonthInTheBuddhistEraAndTodaysDateInWords) {
    TestSession s; // today: 17 May 2024
    DeskCalendar cal;
    EXPECT_EQ(cal.calendar()->selectedDate(), QDate(2024, 5, 17));
    EXPECT_TRUE(cal.monthLabel()->text().endsWith(QStringLiteral("2567")));
    EXPECT_TRUE(cal.dayLabel()->text().contains(QStringLiteral("2567")));
    cal.nextButton()->click();
    EXPECT_EQ(cal.calendar()->monthShown(), 6);
    EXPECT_NE(cal.monthLabel()->text(), QString());
}

} // namespace
} // namespace mrv::test
